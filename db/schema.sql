-- Clinic database (to be completed).
create table market (USRNAME text(16), PASSWD text(128), NAME text(40), AC1 integer, PER_NO text(10));
create table servsys (SERV_NO text(3), F_PER1 text(1), SKIN_SERVICE text(1));
insert into servsys (SERV_NO, F_PER1, SKIN_SERVICE) values ('001', '0', '0');
create table norvasys (OF_NO text(3), OF_NAME text(80), OF_ADD1 text(80), OF_ADD2 text(80), OF_ADD4 text(80),
  OF_ZIP text(5), OF_TEL text(25), OF_FAX text(25), OF_EMAIL text(50), AUTO_CUST text(1));
insert into norvasys (OF_NO, AUTO_CUST) values ('000', '0');
create table que (que_id integer primary key, que_no text(10));
insert into que (que_id, que_no) values (1, '0');
