-- Older embedded file.
create table que (que_id integer primary key, que_no text(10));
insert into que (que_id, que_no) values (1, '0');
