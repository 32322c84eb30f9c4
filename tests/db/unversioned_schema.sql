-- The clinic database. Names keep their documented spelling and are matched without regard
-- to case. Types stay portable to PostgreSQL: varchar(n) for text of a known width, text for
-- long text, integer/smallint for whole numbers, double precision for anything with fractions.
-- Dates are text "dd/mm/yyyy" (Buddhist-era year, empty text when none); range queries rebuild
-- them as yyyymmdd, and the date indexes below use exactly that expression (db::sortableDate) so
-- that SQLite can answer a range from the index. An "integer primary key" is the auto-numbered
-- row key. Register codes are unique without regard to case; each also has a plain index for
-- the exact look-ups the forms run.

-- Users. PASSWD holds an Argon2id hash, never the password itself.
create table market (
  USRNAME varchar(16), PASSWD varchar(128), NAME varchar(40), POSITION text, AC1 integer,
  AC2 integer, AC3 integer, AC4 integer, AC5 integer, AC6 integer, AC7 integer, AC8 integer,
  AC9 integer, AC10 integer, AC11 integer, AC12 integer, AC13 integer, AC14 integer, AC15 integer,
  AC16 integer, AC17 integer, AC18 integer, AC19 integer, AC20 integer, AC21 integer, AC22 integer,
  AC23 integer, AC24 integer, AC25 integer, AC26 integer, AC27 integer, AC28 integer, AC29 integer,
  AC30 integer, PER_NO varchar(10), TYPE_USER varchar(1)
);

-- Station settings shared by all PCs: exactly one row.
create table servsys (
  SERV_NO varchar(3) not null primary key, OF_ID integer, OF_NO varchar(3), PREFIX1 varchar(4),
  PREFIX2 varchar(4), PREFIX3 varchar(4), PREFIX4 varchar(4), PREFIX5 text, PREFIX6 text,
  LINE1 varchar(30), LINE2 varchar(50), LINE3 varchar(30), LINE4 varchar(30), AFTER_FI smallint,
  BLANK smallint, REMARK1 varchar(100), REMARK2 varchar(100), REMARK3 varchar(100),
  CATAGORY varchar(1), F_PER1 varchar(1), F_PER2 varchar(1), F_PER3 varchar(1), MAKER_NO varchar(5),
  HEAD1 varchar(80), HEAD2 varchar(80), HEAD3 varchar(80), HEAD4 varchar(80), PAPER smallint,
  PAPER1 smallint, TYPE1 smallint, TYPE2 smallint, LOGO smallint, PRN_PREVIEW varchar(1),
  PRN_LOGO varchar(1), PRN_TOP double precision, PRN_LEFT double precision, COM_PORT varchar(1),
  SKIN_SERVICE varchar(1), LABEL_TOP double precision, LABEL_LEFT double precision,
  CARD_TYPE varchar(1), TYPE_SERV smallint
);
insert into servsys (SERV_NO, OF_ID, OF_NO, PREFIX1, PREFIX2, PREFIX3, PREFIX4, LINE1, LINE2, LINE3, LINE4,
  AFTER_FI, BLANK, REMARK1, REMARK2, REMARK3, CATAGORY, F_PER1, F_PER2, F_PER3, MAKER_NO, PAPER, PAPER1, TYPE1, TYPE2,
  LOGO, PRN_TOP, PRN_LEFT, COM_PORT, SKIN_SERVICE, LABEL_TOP, LABEL_LEFT, CARD_TYPE, TYPE_SERV)
values ('001', 1, '000', 'SERV', 'SERV', 'RECV', 'RECV', '', '', '', '',
  0, 0, '', '', '', '0', '0', '0', '0', '', 0, 0, 0, 0,
  0, 0, 0, '0', '0', 0, 0, '0', 0);

-- Clinic header and document settings: exactly one row, OF_NO "000".
create table norvasys (
  OF_ID integer, OF_DEFAULT varchar(1), OF_NO varchar(3) not null primary key, OF_NAME varchar(80),
  OF_BRANCH varchar(80), OF_ADD1 varchar(80), OF_ADD2 varchar(80), OF_ADD3 varchar(80),
  OF_ADD4 varchar(80), OF_ZIP varchar(5), OF_ADD5 varchar(1), OF_PHEAD varchar(1),
  OF_STATE varchar(1), OF_TAXID varchar(13), OF_TEL varchar(25), OF_FAX varchar(25),
  OF_EMAIL varchar(50), PREFIX0 varchar(4), PREFIX1 varchar(4), PREFIX2 varchar(4),
  PREFIX3 varchar(4), PREFIX4 varchar(4), PREFIX5 varchar(4), PREFIX6 varchar(4),
  PREFIX7 varchar(4), PREFIX8 varchar(4), PREFIX9 varchar(4), LINE1 varchar(1), LINE2 varchar(1),
  LINE3 varchar(1), LINE4 varchar(1), LINE5 varchar(2), LINE6 varchar(2), LINE9 varchar(1),
  VIEW1 varchar(1), VIEW2 varchar(1), VIEW3 varchar(1), VIEW4 varchar(1), HEAD1 varchar(80),
  HEAD2 varchar(80), HEAD3 varchar(80), HEAD4 varchar(80), FOOT1 varchar(80), FOOT2 varchar(80),
  FOOT3 varchar(80), FOOT4 varchar(80), PRN_TOP double precision, PRN_LEFT double precision,
  PRN_C_TOP double precision, PRN_C_LEFT double precision, PRN_PREVIEW varchar(1),
  PRN_LOGO varchar(1), COM_PORT varchar(1), SKIN_BUSINESS varchar(1), SKIN_SERVICE varchar(1),
  SKIN_RENT varchar(1), HAVE_VAT varchar(1), TYPE_VAT varchar(1), APP_PATH varchar(100), PACK text,
  POS_CHK_STK text, POS_PRINT text, HIDE_DATE text, OS text, LANGQUE text, FG_STOCK text,
  POS_CONFIRM text, CTRL_STK text, AUTO_MIX text, POS_PASS text, TOUCH text, AUTO_PILOT text,
  AUTO_SUPPLY text, CHEQUE_TOP double precision, CHEQUE_LEFT double precision, PRINT_COPY integer,
  AUTO_CUST varchar(1)
);
insert into norvasys (OF_ID, OF_NO, OF_NAME, PREFIX1, PREFIX2, PREFIX3, PREFIX4, PREFIX5, PREFIX6, PREFIX7, PREFIX8,
  LINE1, LINE4, LINE5, VIEW1, VIEW2, VIEW3, VIEW4, PRN_TOP, PRN_LEFT, COM_PORT, HAVE_VAT, TYPE_VAT, PACK, HIDE_DATE, AUTO_CUST)
values (1, '000', '', 'SERV', 'SERV', 'RECV', 'RECV', 'PORD', '', 'QUOT', '',
  '1', '0', '0', '0', '0', '0', '0', 0, 0, '0', '0', '0', '1', '1', '0');

-- Registers.
create table customer (
  CUST_NO varchar(10), CUST_NAME varchar(100), CUST_CARD varchar(13), CUST_SEX varchar(10),
  CUST_BIRTH varchar(10), CUST_ADD1 varchar(80), CUST_ADD2 varchar(80), CUST_ADD4 varchar(80),
  CUST_ZIP varchar(5), CUST_TEL varchar(25), CUST_FAX varchar(25), CUST_EMAIL varchar(100),
  CUST_BLOOD varchar(80), CUST_ALG varchar(100), CUST_CRE varchar(6), CUST_GROUP varchar(1),
  CUST_REM text, CUST_DISC double precision, CUST_FLAG varchar(1), CUST_HEAD varchar(6),
  CUST_ATTN varchar(50), CUST_ADD3 varchar(80), CUST_ADD5 varchar(1)
);
create unique index customer_code_nocase on customer (upper(CUST_NO));
create index customer_code on customer (CUST_NO);
create table supply (
  CUST_NO varchar(10), CUST_NAME varchar(100), CUST_ADD1 varchar(80), CUST_ADD2 varchar(80),
  CUST_ADD4 varchar(80), CUST_ZIP varchar(5), CUST_TEL varchar(25), CUST_FAX varchar(25),
  CUST_CRE varchar(6), CUST_GROUP varchar(1), CUST_DISC double precision, CUST_CARD varchar(13),
  CUST_BIRTH varchar(10), CUST_FLAG varchar(1), CUST_HEAD varchar(6), CUST_ATTN varchar(50),
  CUST_ADD3 varchar(80), CUST_ADD5 varchar(1), CUST_EMAIL varchar(100), CUST_REM varchar(200)
);
create unique index supply_code_nocase on supply (upper(CUST_NO));
create index supply_code on supply (CUST_NO);
create table sale (
  SALE_NO varchar(10), SALE_NAME varchar(80), SALE_ADD1 varchar(80), SALE_ADD2 varchar(80),
  SALE_ADD4 varchar(80), SALE_ZIP varchar(5), SALE_TEL varchar(25), DIV_NO varchar(3),
  SALARY double precision, SALE_COM double precision, SALE_ADD3 varchar(80)
);
create unique index sale_code_nocase on sale (upper(SALE_NO));
create index sale_code on sale (SALE_NO);
create table maker (
  MAK_NO varchar(10), MAK_NAME varchar(80), MAK_ID varchar(20), MAK_ADD1 varchar(80),
  MAK_ADD2 varchar(80), MAK_ADD4 varchar(80), MAK_ZIP varchar(5), MAK_TEL varchar(25),
  SALARY double precision, MAK_COM double precision, MAK_ADD3 varchar(80)
);
create unique index maker_code_nocase on maker (upper(MAK_NO));
create index maker_code on maker (MAK_NO);
create table product (
  PRO_NO varchar(15), PRO_NAME varchar(50), ATTRIB varchar(40), PRO_BRAND varchar(40),
  PRO_GROUP varchar(5), PRO_TYPE varchar(100), PRO_FUNCTION varchar(40), PRO_SEARCH varchar(100),
  PRO_BPRICE double precision, PRO_SPRICE double precision, PRO_RPRICE double precision,
  EARN double precision, FINE double precision, F_VAT varchar(1), WARN_TERM varchar(10),
  PRO_TOTAL double precision, PRO_UNIT varchar(10), PRO_PACK varchar(15),
  PRO_RORDER double precision, FP varchar(1), SCALE1 double precision, SCALE2 double precision,
  SCALE3 double precision, SCALE4 double precision, SCALE5 double precision,
  PRO_SP2 double precision, PRO_SP3 double precision, PRO_SP4 double precision,
  PRO_SP5 double precision, TAX_RATE double precision, CUT_STOCK varchar(1), HOW_NO varchar(5),
  HOW_TYPE varchar(100), HOW_TO_1 varchar(100), HOW_TO_2 varchar(100), HOW_TO_3 varchar(100),
  HOW_TO_4 varchar(100), REM varchar(200), LOT_DEFAULT varchar(40)
);
create unique index product_code_nocase on product (upper(PRO_NO));
create index product_code on product (PRO_NO);

-- Quantity thresholds of the sale prices: the first row is read. Until someone sets breaks,
-- every quantity takes the first price.
create table scale (
  SCALE1 double precision, SCALE2 double precision, SCALE3 double precision,
  SCALE4 double precision, SCALE5 double precision
);
insert into scale (SCALE1, SCALE2, SCALE3, SCALE4, SCALE5) values (0, 999999999, 999999999, 999999999, 999999999);

-- Code lists.
create table type (
  AUTO integer primary key, TYPE varchar(100)
);
create table how (
  AUTO integer primary key, how_to varchar(100)
);
create table sickness (
  AUTO integer primary key, SICK_NO varchar(10), SICK_GROUP varchar(2), SICKNESS varchar(100)
);
create table room (
  room_no varchar(10), room_name varchar(50), rem varchar(50), room_div varchar(20)
);
create unique index room_code_nocase on room (upper(room_no));
create index room_code on room (room_no);

-- Lab-test catalogue. Its register cannot add rows, so the usual tests are supplied; their
-- codes ascend in the order of the rows, since some forms read them sorted and some as stored.
create table lap_table (
  LAP_NO varchar(10), LAP_NAME varchar(30), LAP_GROUP varchar(3)
);
create unique index lap_table_code_nocase on lap_table (upper(LAP_NO));
create index lap_table_code on lap_table (LAP_NO);
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('BUN', 'Blood urea nitrogen', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('CBC', 'Complete blood count', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('CHOL', 'Cholesterol', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('CREA', 'Creatinine', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('FBS', 'Fasting blood sugar', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('HBA1C', 'Hemoglobin A1c', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('HDL', 'HDL cholesterol', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('LDL', 'LDL cholesterol', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('PREG', 'Pregnancy test', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('SGOT', 'SGOT (AST)', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('SGPT', 'SGPT (ALT)', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('STOOL', 'Stool examination', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('TG', 'Triglyceride', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('UA', 'Urinalysis', '');
insert into lap_table (LAP_NO, LAP_NAME, LAP_GROUP) values ('URIC', 'Uric acid', '');

-- Visits: one header row per visit, its lines, its screening record and its lab results.
create table service (
  serv_no varchar(11) not null primary key, pbill varchar(20), of_no varchar(3),
  serv_date varchar(10), serv_time varchar(30), cust_no varchar(10), cust_name varchar(100),
  cust_card varchar(13), cust_cre varchar(10), discount double precision, sdisc double precision,
  tax integer, stax double precision, damage varchar(100), sickness varchar(100),
  sick_group varchar(2), recieve_no varchar(4), room_no varchar(10), maker_no varchar(10),
  maker_name varchar(80), maker_perc double precision, for_maker double precision,
  eval_date varchar(10), fini_date varchar(10), recv_date varchar(10), due_date varchar(10),
  sum double precision, total double precision, process integer, rem varchar(200),
  rem2 varchar(150), earnest double precision, service double precision, spart double precision,
  fp varchar(1), f_ok varchar(1), warn_term varchar(10), warn_date varchar(10),
  app_date varchar(10), app_time varchar(5), app_for varchar(100), app_prepare varchar(40),
  spr_no varchar(13), type_business varchar(1), fg_ok integer, fg_bill varchar(20),
  end_service varchar(10)
);
create index service_queue on service (process, (substr(serv_date,7,4)||substr(serv_date,4,2)||substr(serv_date,1,2)), room_no);
create index service_counter on service (process, serv_time);
create index service_date on service ((substr(serv_date,7,4)||substr(serv_date,4,2)||substr(serv_date,1,2)));
create index service_cust on service (cust_no);
create index service_bill on service (pbill);
create index service_series on service ((substr(serv_no,1,5)), serv_no);
create table service1 (
  auto integer primary key, serv_no varchar(11), of_no varchar(3), spr_no varchar(15),
  descrip varchar(50), attrib varchar(40), attrib2 varchar(40), qty double precision,
  u_name varchar(10), spr_group varchar(5), warn_term varchar(10), warn_date varchar(10),
  p_peru double precision, b_price double precision, disc double precision, sum double precision,
  tax_rate double precision, tax double precision, total double precision, cut_stock varchar(1),
  stk_post double precision
);
create index service1_visit on service1 (serv_no);
-- The quantity is in the stock indexes so that a product's stock on hand is summed from the
-- index alone, also for a product on every tenth visit line.
create index service1_stock on service1 (spr_no, attrib, stk_post, qty);
create table filter (
  inv_no varchar(11), inv_date varchar(10), filter_que integer, cust_no varchar(10),
  weight varchar(10), height varchar(10), sys varchar(10), dia varchar(10), pulse varchar(10),
  glucose varchar(10), tg varchar(10), chol_hdl varchar(10), chol_ldl varchar(10), etc1 varchar(10),
  etc2 varchar(10), etc3 varchar(10), etc4 varchar(10), remark text
);
create index filter_visit on filter (inv_no);
create index filter_cust on filter (cust_no);
create table lap (
  auto integer primary key, serv_no varchar(11), lap_no varchar(10), lap_date varchar(10),
  lap_result varchar(30), lap_maker varchar(10), lap_rs1 varchar(20), lap_rs2 varchar(20),
  lap_rs3 varchar(20), lap_rs4 varchar(20), lap_rs5 varchar(20), lap_rs6 varchar(20),
  lap_rs7 varchar(20), lap_rs8 varchar(20), lap_rs9 varchar(20), lap_rs10 varchar(20),
  lap_rs11 varchar(20), lap_rs12 varchar(20), lap_rs13 varchar(20), lap_rs14 varchar(20),
  lap_rs15 varchar(20), lap_rs16 varchar(20), lap_rs17 varchar(20), lap_rs18 varchar(20),
  lap_rs19 varchar(20), lap_rs20 varchar(20), lap_n1 varchar(20), lap_n2 varchar(20),
  lap_n3 varchar(20), lap_n4 varchar(20), lap_n5 varchar(20), lap_n6 varchar(20),
  lap_n7 varchar(20), lap_n8 varchar(20), lap_n9 varchar(20), lap_n10 varchar(20),
  lap_n11 varchar(20), lap_n12 varchar(20), lap_n13 varchar(20), lap_n14 varchar(20),
  lap_n15 varchar(20), lap_n16 varchar(20), lap_n17 varchar(20), lap_n18 varchar(20),
  lap_n19 varchar(20), lap_n20 varchar(20)
);
create index lap_visit on lap (serv_no);

-- Quotation twins of the visit tables.
create table quo_serv (
  serv_no varchar(11) not null primary key, pbill varchar(20), of_no varchar(3),
  serv_date varchar(10), serv_time varchar(30), cust_no varchar(10), cust_name varchar(100),
  cust_card varchar(13), cust_cre varchar(10), discount double precision, sdisc double precision,
  tax integer, stax double precision, damage varchar(100), sickness varchar(100),
  sick_group varchar(2), recieve_no varchar(4), room_no varchar(10), maker_no varchar(10),
  maker_name varchar(80), maker_perc double precision, for_maker double precision,
  eval_date varchar(10), fini_date varchar(10), recv_date varchar(10), due_date varchar(10),
  sum double precision, total double precision, process integer, rem varchar(200),
  rem2 varchar(150), earnest double precision, service double precision, spart double precision,
  fp varchar(1), f_ok varchar(1), warn_term varchar(10), warn_date varchar(10),
  app_date varchar(10), app_time varchar(5), app_for varchar(100), app_prepare varchar(40),
  spr_no varchar(13), type_business varchar(1), fg_ok integer, fg_bill varchar(20),
  end_service varchar(10)
);
create table quo_serv1 (
  auto integer primary key, serv_no varchar(11), of_no varchar(3), spr_no varchar(15),
  descrip varchar(50), attrib varchar(40), attrib2 varchar(40), qty double precision,
  u_name varchar(10), spr_group varchar(5), warn_term varchar(10), warn_date varchar(10),
  p_peru double precision, b_price double precision, disc double precision, sum double precision,
  tax_rate double precision, tax double precision, total double precision, cut_stock varchar(1),
  stk_post double precision
);
create index quo_serv1_visit on quo_serv1 (serv_no);

-- The counter row of every document series: exactly one row.
create table que (
  que_id integer primary key, of_no varchar(3), que_no varchar(1), que_srv_n varchar(11),
  que_srv_v varchar(11), que_inv_n varchar(11), que_inv_v varchar(11), que_ord_n varchar(11),
  que_ord_v varchar(11), que_quo2_n varchar(11), que_quo2_v varchar(11), que_quo_n varchar(11),
  que_quo_v varchar(11), QUE_REN_N varchar(11), QUE_REN_V varchar(11), QUE_RET_N varchar(11),
  QUE_RET_V varchar(11), RENT_ORD_N varchar(11), RENT_ORD_V varchar(11), SERV_ORD_N varchar(11),
  SERV_ORD_V varchar(11)
);
insert into que (que_id, of_no, que_no, que_srv_n, que_srv_v, que_inv_n, que_inv_v, que_ord_n, que_ord_v, que_quo2_n, que_quo2_v, que_quo_n, que_quo_v)
values (1, '000', '0', '', '', '', '', '', '', '', '', '', '');

-- The screening-queue counter: exactly one row.
create table meter_filter (
  filter_que integer
);
insert into meter_filter (filter_que) values (0);

-- Trade documents: four header tables of one layout and four line tables of another.
create table order0 (
  inv_no varchar(11) not null primary key, of_no varchar(3), ret_no varchar(11),
  ref_bill varchar(11), p_bill varchar(11), inv_type varchar(1), inv_date varchar(10),
  inv_time varchar(11), warn_date varchar(10), ret_date varchar(10), cust_no varchar(10),
  cust_name varchar(100), sale_no varchar(13), sale_name varchar(50), ref_order varchar(20),
  tax_rate double precision, total double precision, tax double precision,
  sum_total double precision, due_date varchar(10), get_bill varchar(10), fg_bill smallint,
  get_money varchar(10), fg_money smallint, money_ok varchar(10), fg_ok smallint,
  cust_cre varchar(6), cust_disc double precision, earn double precision, discount double precision,
  fp varchar(1), fg_end varchar(1), fg_bye varchar(1)
);
create index order0_date on order0 ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
create index order0_bill on order0 (p_bill);
create index order0_series on order0 ((substr(inv_no,1,5)), inv_no);
create table invoice (
  inv_no varchar(11) not null primary key, of_no varchar(3), ret_no varchar(11),
  ref_bill varchar(11), p_bill varchar(11), inv_type varchar(1), inv_date varchar(10),
  inv_time varchar(11), warn_date varchar(10), ret_date varchar(10), cust_no varchar(10),
  cust_name varchar(100), sale_no varchar(13), sale_name varchar(50), ref_order varchar(20),
  tax_rate double precision, total double precision, tax double precision,
  sum_total double precision, due_date varchar(10), get_bill varchar(10), fg_bill smallint,
  get_money varchar(10), fg_money smallint, money_ok varchar(10), fg_ok smallint,
  cust_cre varchar(6), cust_disc double precision, earn double precision, discount double precision,
  fp varchar(1), fg_end varchar(1), fg_bye varchar(1)
);
create index invoice_date on invoice ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
create index invoice_bill on invoice (p_bill);
create index invoice_series on invoice ((substr(inv_no,1,5)), inv_no);
create table Tmpord (
  inv_no varchar(11) not null primary key, of_no varchar(3), ret_no varchar(11),
  ref_bill varchar(11), p_bill varchar(11), inv_type varchar(1), inv_date varchar(10),
  inv_time varchar(11), warn_date varchar(10), ret_date varchar(10), cust_no varchar(10),
  cust_name varchar(100), sale_no varchar(13), sale_name varchar(50), ref_order varchar(20),
  tax_rate double precision, total double precision, tax double precision,
  sum_total double precision, due_date varchar(10), get_bill varchar(10), fg_bill smallint,
  get_money varchar(10), fg_money smallint, money_ok varchar(10), fg_ok smallint,
  cust_cre varchar(6), cust_disc double precision, earn double precision, discount double precision,
  fp varchar(1), fg_end varchar(1), fg_bye varchar(1)
);
create index Tmpord_date on Tmpord ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
create index Tmpord_bill on Tmpord (p_bill);
create index Tmpord_series on Tmpord ((substr(inv_no,1,5)), inv_no);
create table Quotation (
  inv_no varchar(11) not null primary key, of_no varchar(3), ret_no varchar(11),
  ref_bill varchar(11), p_bill varchar(11), inv_type varchar(1), inv_date varchar(10),
  inv_time varchar(11), warn_date varchar(10), ret_date varchar(10), cust_no varchar(10),
  cust_name varchar(100), sale_no varchar(13), sale_name varchar(50), ref_order varchar(20),
  tax_rate double precision, total double precision, tax double precision,
  sum_total double precision, due_date varchar(10), get_bill varchar(10), fg_bill smallint,
  get_money varchar(10), fg_money smallint, money_ok varchar(10), fg_ok smallint,
  cust_cre varchar(6), cust_disc double precision, earn double precision, discount double precision,
  fp varchar(1), fg_end varchar(1), fg_bye varchar(1)
);
create index Quotation_date on Quotation ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
create index Quotation_bill on Quotation (p_bill);
create index Quotation_series on Quotation ((substr(inv_no,1,5)), inv_no);
create table order1 (
  auto integer primary key, inv_no varchar(11), of_no varchar(3), INV_REF varchar(11),
  inv_date varchar(10), inv_time varchar(11), cust_no varchar(10), pro_no varchar(15),
  pro_name varchar(50), attrib varchar(40), attrib2 varchar(40), pro_qty double precision,
  PRO_SALE double precision, PRO_RESULT double precision, pro_unit varchar(10),
  unit_price double precision, earn double precision, warn_date varchar(10), exp_date varchar(10),
  discount double precision, v_status varchar(1), price double precision, s_price double precision,
  fg_bill smallint, p_bill varchar(11), tax_rate double precision, tax double precision,
  OLD_TOTAL double precision, total double precision, cut_stock varchar(1),
  stk_post double precision
);
create index order1_doc on order1 (inv_no);
create index order1_stock on order1 (pro_no, attrib, stk_post, pro_qty);
create table invoice1 (
  auto integer primary key, inv_no varchar(11), of_no varchar(3), INV_REF varchar(11),
  inv_date varchar(10), inv_time varchar(11), cust_no varchar(10), pro_no varchar(15),
  pro_name varchar(50), attrib varchar(40), attrib2 varchar(40), pro_qty double precision,
  PRO_SALE double precision, PRO_RESULT double precision, pro_unit varchar(10),
  unit_price double precision, earn double precision, warn_date varchar(10), exp_date varchar(10),
  discount double precision, v_status varchar(1), price double precision, s_price double precision,
  fg_bill smallint, p_bill varchar(11), tax_rate double precision, tax double precision,
  OLD_TOTAL double precision, total double precision, cut_stock varchar(1),
  stk_post double precision
);
create index invoice1_doc on invoice1 (inv_no);
create index invoice1_stock on invoice1 (pro_no, attrib, stk_post, pro_qty);
create table Tmpord1 (
  auto integer primary key, inv_no varchar(11), of_no varchar(3), INV_REF varchar(11),
  inv_date varchar(10), inv_time varchar(11), cust_no varchar(10), pro_no varchar(15),
  pro_name varchar(50), attrib varchar(40), attrib2 varchar(40), pro_qty double precision,
  PRO_SALE double precision, PRO_RESULT double precision, pro_unit varchar(10),
  unit_price double precision, earn double precision, warn_date varchar(10), exp_date varchar(10),
  discount double precision, v_status varchar(1), price double precision, s_price double precision,
  fg_bill smallint, p_bill varchar(11), tax_rate double precision, tax double precision,
  OLD_TOTAL double precision, total double precision, cut_stock varchar(1),
  stk_post double precision
);
create index Tmpord1_doc on Tmpord1 (inv_no);
create table Quotation1 (
  auto integer primary key, inv_no varchar(11), of_no varchar(3), INV_REF varchar(11),
  inv_date varchar(10), inv_time varchar(11), cust_no varchar(10), pro_no varchar(15),
  pro_name varchar(50), attrib varchar(40), attrib2 varchar(40), pro_qty double precision,
  PRO_SALE double precision, PRO_RESULT double precision, pro_unit varchar(10),
  unit_price double precision, earn double precision, warn_date varchar(10), exp_date varchar(10),
  discount double precision, v_status varchar(1), price double precision, s_price double precision,
  fg_bill smallint, p_bill varchar(11), tax_rate double precision, tax double precision,
  OLD_TOTAL double precision, total double precision, cut_stock varchar(1),
  stk_post double precision
);
create index Quotation1_doc on Quotation1 (inv_no);

-- Work table of the reorder report.
create table re_order (
  pro_no varchar(15), pro_name varchar(50), pro_reorder double precision, pro_have double precision
);

-- ==== begin speed indexes ====
-- Kept apart so that an existing database gets them at start-up (each is "if not exists").
-- The series head comes first, then the rebuilt date or the column the list is ordered by, so
-- the screening list, the visit search and the station queues read only their range.
create index if not exists service_series_date on service ((substr(serv_no,1,5)), (substr(serv_date,7,4)||substr(serv_date,4,2)||substr(serv_date,1,2)));
-- The visit number closes the name and ID indexes so that a locate's count reads the index alone.
create index if not exists service_series_name on service ((substr(serv_no,1,5)), cust_name, serv_no);
create index if not exists service_series_card on service ((substr(serv_no,1,5)), cust_card, serv_no);
-- The pick pages and register searches are ordered and located by these columns.
create index if not exists customer_name on customer (cust_name);
create index if not exists customer_card on customer (cust_card);
create index if not exists customer_tel on customer (cust_tel);
create index if not exists supply_name on supply (cust_name);
create index if not exists sale_name on sale (sale_name);
create index if not exists maker_name on maker (mak_name);
create index if not exists product_name on product (pro_name);
create index if not exists sickness_name on sickness (sickness);
-- ==== end speed indexes ====

-- ==== begin stock balance ====
-- Stock on hand per product and lot, kept by the triggers below in the same transaction as
-- every movement line that counts: received (order1, stk_post 2) minus sold (invoice1,
-- stk_post 1) minus dispensed (service1, stk_post 1). A line without a lot belongs to the
-- empty lot ''. The balance always equals the sums of the lines; the maintenance tools can
-- rebuild it from them. The triggers use only "insert ... on conflict do update" and plain
-- updates, which mean the same on PostgreSQL once wrapped in a trigger function there.
create table if not exists stock_balance (
  pro_no varchar(15) not null, attrib varchar(40) not null, qty double precision not null,
  primary key (pro_no, attrib)
);

create trigger if not exists order1_balance_insert after insert on order1
when new.stk_post = 2 and new.pro_no is not null
begin
  insert into stock_balance (pro_no, attrib, qty)
  values (new.pro_no, coalesce(new.attrib, ''), coalesce(new.pro_qty, 0))
  on conflict (pro_no, attrib) do update set qty = stock_balance.qty + excluded.qty;
end;
create trigger if not exists order1_balance_delete after delete on order1
when old.stk_post = 2 and old.pro_no is not null
begin
  update stock_balance set qty = qty - coalesce(old.pro_qty, 0)
  where pro_no = old.pro_no and attrib = coalesce(old.attrib, '');
end;
create trigger if not exists order1_balance_update after update of pro_no, attrib, pro_qty, stk_post on order1
begin
  update stock_balance set qty = qty - coalesce(old.pro_qty, 0)
  where old.stk_post = 2 and pro_no = old.pro_no and attrib = coalesce(old.attrib, '');
  insert into stock_balance (pro_no, attrib, qty)
  select new.pro_no, coalesce(new.attrib, ''), coalesce(new.pro_qty, 0)
  where new.stk_post = 2 and new.pro_no is not null
  on conflict (pro_no, attrib) do update set qty = stock_balance.qty + excluded.qty;
end;

create trigger if not exists invoice1_balance_insert after insert on invoice1
when new.stk_post = 1 and new.pro_no is not null
begin
  insert into stock_balance (pro_no, attrib, qty)
  values (new.pro_no, coalesce(new.attrib, ''), -coalesce(new.pro_qty, 0))
  on conflict (pro_no, attrib) do update set qty = stock_balance.qty + excluded.qty;
end;
create trigger if not exists invoice1_balance_delete after delete on invoice1
when old.stk_post = 1 and old.pro_no is not null
begin
  update stock_balance set qty = qty + coalesce(old.pro_qty, 0)
  where pro_no = old.pro_no and attrib = coalesce(old.attrib, '');
end;
create trigger if not exists invoice1_balance_update after update of pro_no, attrib, pro_qty, stk_post on invoice1
begin
  update stock_balance set qty = qty + coalesce(old.pro_qty, 0)
  where old.stk_post = 1 and pro_no = old.pro_no and attrib = coalesce(old.attrib, '');
  insert into stock_balance (pro_no, attrib, qty)
  select new.pro_no, coalesce(new.attrib, ''), -coalesce(new.pro_qty, 0)
  where new.stk_post = 1 and new.pro_no is not null
  on conflict (pro_no, attrib) do update set qty = stock_balance.qty + excluded.qty;
end;

create trigger if not exists service1_balance_insert after insert on service1
when new.stk_post = 1 and new.spr_no is not null
begin
  insert into stock_balance (pro_no, attrib, qty)
  values (new.spr_no, coalesce(new.attrib, ''), -coalesce(new.qty, 0))
  on conflict (pro_no, attrib) do update set qty = stock_balance.qty + excluded.qty;
end;
create trigger if not exists service1_balance_delete after delete on service1
when old.stk_post = 1 and old.spr_no is not null
begin
  update stock_balance set qty = qty + coalesce(old.qty, 0)
  where pro_no = old.spr_no and attrib = coalesce(old.attrib, '');
end;
create trigger if not exists service1_balance_update after update of spr_no, attrib, qty, stk_post on service1
begin
  update stock_balance set qty = qty + coalesce(old.qty, 0)
  where old.stk_post = 1 and pro_no = old.spr_no and attrib = coalesce(old.attrib, '');
  insert into stock_balance (pro_no, attrib, qty)
  select new.spr_no, coalesce(new.attrib, ''), -coalesce(new.qty, 0)
  where new.stk_post = 1 and new.spr_no is not null
  on conflict (pro_no, attrib) do update set qty = stock_balance.qty + excluded.qty;
end;
-- ==== end stock balance ====

-- The reports' indexes.
-- Appointment reports: the range condition on the rebuilt appointment date.
create index service_app_date on service ((substr(app_date,7,4)||substr(app_date,4,2)||substr(app_date,1,2)));
-- Visit lines of one patient name and the list of the names on the visits.
create index service_cust_name on service (cust_name);
