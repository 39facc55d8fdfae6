/*
 * Runs the listings and checks of dm for inspection processes, periods to inspect and the
 * taxpayers register against small seeded tables. A listing takes an order text and returns an
 * open data source that occupies the pool until it is closed; Le reads the named columns of each
 * row into one text joined by '|' and leaves the pool free, while tests that look at the data set
 * themselves call FechaQueryGenerico. Refused arguments surface as exceptions, whose text Erro
 * returns and which starts with the name of the operation.
 */
#include "AplicacaoTeste.h"

#include <QRegularExpression>

#include <functional>

namespace {

class Vistoria : public Aplicacao {
protected:
    // Seeds six processes that differ in CONTROLE, in the form of their number and in whether the
    // rows they point at exist. N_ORDEM runs 1, 5, 3, 4, 2, 6 in insertion order, which matches
    // neither insertion nor the text order of the numbers, so a test can tell which order was
    // applied.
    void Processos() {
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (7, 'BRUNO', 'AUDITOR')");
        Sql("INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (8, 'ANA', 'AUDITORA')");
        Sql("INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (1, 'CATEGORIA UM')");
        Sql("INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (1, 'TIPO UM')");
        Sql("INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (1, 'DIGITAL')");
        Sql("INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CARGO) VALUES (1, 'CHEFE', 'DELEGADO')");
        Sql("INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO) VALUES (1, 'EM ANDAMENTO')");
        Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA, PERIODO_INI, PERIODO_FIM) "
            "VALUES (300, '2021-03-01', '2019-01-01', '2019-12-31')");
        // The processes reach this taxpayer through INSCRICAO: their CONTRIBUINTE holds 555, not
        // the CODIGO 1.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO, END_MUNICIPIO) "
            "VALUES (1, 11222333000181, 0, 0, 'LOJA A', 555, 'PALMAS')");
        // Every row it points at exists; not concluded.
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, PARECER_CODAUTORID, N_ORDEM) VALUES ('12345678901', 7, 1, 1, 1, 300, 555, 1, 1, 1)");
        // Concluded; every row it points at is missing; stored with leading zeros.
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, PARECER_CODAUTORID, N_ORDEM, CONTROLE) VALUES ('00042', 99, 9, 9, 9, 999, 999, 9, 9, 5, 1)");
        // CONTROLE 0 and 2 are neither "not concluded" nor "concluded".
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, N_ORDEM, CONTROLE) VALUES ('77', 7, 1, 1, 1, 300, 555, 1, 3, 0)");
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, N_ORDEM, CONTROLE) VALUES ('88', 7, 1, 1, 1, 300, 555, 1, 4, 2)");
        // A number with a hyphen and one of 20 digits, which no number
        // conversion of the column survives.
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, N_ORDEM) VALUES ('98-7', 7, 1, 1, 1, 300, 555, 1, 2)");
        Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
            "COD_SITUACAO, N_ORDEM, CONTROLE) VALUES ('99999999999999999999', 7, 1, 1, 1, 300, 555, 1, 6, 1)");
    }
};

// ------------------------------------------------------ inspection processes

TEST_F(Vistoria, ProcessListFiltersByConclusionChoice) {
    Processos();
    struct Caso {
        int escolha;
        QStringList esperado;  // NUMERO_TALPO|CONCLUIDO|CONTROLE
    };
    // Choice 0 takes rows whose CONTROLE is null and choice 1 those where it is 1. Processes 77
    // and 88, with 0 and 2, therefore appear only under choice 2, with CONCLUIDO empty. An
    // unlisted choice such as 7 acts like 2. With an empty order text the rows come in text order
    // of the number, so 00042 is first and 98-7 precedes the run of nines.
    const std::vector<Caso> casos = {
        {0, {"12345678901||", "98-7||"}},
        {1, {"00042|SIM|1", "99999999999999999999|SIM|1"}},
        {2, {"00042|SIM|1", "12345678901||", "77||0", "88||2", "98-7||", "99999999999999999999|SIM|1"}},
        {7, {"00042|SIM|1", "12345678901||", "77||0", "88||2", "98-7||", "99999999999999999999|SIM|1"}},
    };
    for (const Caso& c : casos) {
        QStringList linhas = Le(dm.VistProcessos(QString(), c.escolha, false), {"NUMERO_TALPO", "CONCLUIDO", "CONTROLE"});
        // The number can come back padded with blanks. Dropping the blanks before a bar turns "77
        // ||0" into "77||0", the form the expected lists use.
        for (QString& l : linhas) l.replace(QRegularExpression(QStringLiteral(" +\\|")), QStringLiteral("|"));
        EXPECT_EQ(linhas, c.esperado) << "choice " << c.escolha;
    }
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Vistoria, FormattedNumberAndColumnsWithAndWithoutTheFlag) {
    Processos();
    ui::DataSource* com = dm.VistProcessos(QString(), 0, true);
    fb::Query& q = *com->DataSet();
    const QStringList nomes = q.FieldNames();
    // Stops the test here if the count is wrong, because at(42) below needs 43 names.
    ASSERT_EQ(nomes.size(), 43);
    EXPECT_EQ(nomes.at(1), QStringLiteral("TALPO_FORMAT"));
    EXPECT_EQ(nomes.at(2), QStringLiteral("NOME_CONTRIBUINTE"));
    EXPECT_EQ(nomes.at(42), QStringLiteral("END_COMPLEM"));
    q.First();
    // The eleven digits 12345678901 are cut as 123, 456, 7890 and 1, joined by a dot and then
    // twice by two blanks. This is the first row because the other unconcluded process, 98-7,
    // sorts after it.
    EXPECT_EQ(q.FieldByName(QStringLiteral("TALPO_FORMAT")).AsString(), QStringLiteral("123.456  7890  1"));
    // The period twice: the second occurrence under the repeated-name rule.
    EXPECT_EQ(q.FieldByName(QStringLiteral("PERIODO_FISC_INI")).AsString(), QStringLiteral("01/01/2019"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PERIODO_FISC_INI1")).AsString(), QStringLiteral("01/01/2019"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("PERIODO_FISC_FIM1")).AsString(), QStringLiteral("31/12/2019"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_DO_SERVIDOR")).AsString(), QStringLiteral("BRUNO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CATEGORIA_PROCESSO")).AsString(), QStringLiteral("CATEGORIA UM"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_DE_PROCESSO")).AsString(), QStringLiteral("TIPO UM"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("FORMATO_PROCESSO")).AsString(), QStringLiteral("DIGITAL"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString(), QStringLiteral("EM ANDAMENTO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CARGO_AUTORID")).AsString(), QStringLiteral("DELEGADO"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_CONTRIBUINTE")).AsString(), QStringLiteral("LOJA A"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("CNPJ")).AsString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA")).AsString(), QStringLiteral("01/03/2021"));
    dm.FechaQueryGenerico(com);

    ui::DataSource* sem = dm.VistProcessos(QString(), 0, false);
    const QStringList nomesSem = sem->DataSet()->FieldNames();
    // Without the flag TALPO_FORMAT is left out altogether rather than returned empty, so the
    // columns after it move up by one and code that reads them by position would shift.
    EXPECT_EQ(nomesSem.size(), 42);
    EXPECT_EQ(nomesSem.at(1), QStringLiteral("NOME_CONTRIBUINTE"));
    EXPECT_FALSE(nomesSem.contains(QStringLiteral("TALPO_FORMAT")));
    dm.FechaQueryGenerico(sem);

    // Fifteen digits: characters 12 to 15 of the number do not appear.
    Sql("INSERT INTO VIST_PROC_CAD2 (NUMERO_TALPO, SERVIDOR, CATEGORIA, TIPO, FORMATO, OS, CONTRIBUINTE, "
        "COD_SITUACAO) VALUES ('987654321098765', 7, 1, 1, 1, 300, 555, 1)");
    // The new process has no CONTROLE, so choice 0 lists it as a third row. Its number
    // 987654321098765 gives 987, 654, 3210 and 9, and the tail 8765 is lost. The row between the
    // two checked ones belongs to 98-7. Sorting by TALPO_FORMAT also shows that the computed
    // column can be used as an order text.
    const QStringList formatados = Le(dm.VistProcessos(QStringLiteral("TALPO_FORMAT"), 0, true), {"TALPO_FORMAT"});
    ASSERT_EQ(formatados.size(), 3);
    EXPECT_EQ(formatados.at(0), QStringLiteral("123.456  7890  1"));
    EXPECT_EQ(formatados.at(2), QStringLiteral("987.654  3210  9"));
}

TEST_F(Vistoria, ProcessWhoseRowsAreMissingIsListedWithThoseColumnsEmpty) {
    Processos();
    // Columns that come from the tables the process points at. A join that demanded a match would
    // drop process 00042 from the list instead of leaving these null.
    const QStringList campos = {"NOME_CONTRIBUINTE", "NOME_DO_SERVIDOR", "CNPJ", "INSCRICAO", "DESCRICAO_SITUACAO",
                                "DATA", "PERIODO_FISC_INI", "CATEGORIA_PROCESSO", "TIPO_DE_PROCESSO",
                                "FORMATO_PROCESSO", "CODIGO", "CARGO_AUTORID", "CADASTRO", "END_MUNICIPIO"};
    ui::DataSource* ds = dm.VistProcessos(QString(), 1, false);
    fb::Query& q = *ds->DataSet();
    q.First();
    // The other concluded process has all but its authority row, so the null checks below mean
    // something only on 00042. The test stops if another row comes first.
    ASSERT_EQ(q.FieldByName(QStringLiteral("NUMERO_TALPO")).AsString().trimmed(), QStringLiteral("00042"));
    for (const QString& c : campos) EXPECT_TRUE(q.FieldByName(c).IsNull()) << c;
    // Its own columns are there.
    EXPECT_EQ(q.FieldByName(QStringLiteral("SERVIDOR")).AsString(), QStringLiteral("99"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("OS")).AsString(), QStringLiteral("999"));
    dm.FechaQueryGenerico(ds);
}

TEST_F(Vistoria, OrderTextReplacesTheDefaultOrder) {
    Processos();
    // Choice 2 lists all six processes, so only the order can change between calls. The blanks
    // that pad the numbers are trimmed before comparing.
    auto numeros = [&](const QString& ordem) {
        QStringList r = Le(dm.VistProcessos(ordem, 2, true), {"NUMERO_TALPO"});
        for (QString& n : r) n = n.trimmed();
        return r;
    };
    EXPECT_EQ(numeros(QStringLiteral("N_ORDEM DESC")),
              (QStringList{"99999999999999999999", "00042", "88", "77", "98-7", "12345678901"}));
    EXPECT_EQ(numeros(QStringLiteral("N_ORDEM")),
              (QStringList{"12345678901", "98-7", "77", "88", "00042", "99999999999999999999"}));
    // The text begins with a valid column name, yet the whole of it is refused because of what
    // follows. The refusal reaches the caller as an exception and, as checked below, adds nothing
    // to relatos.
    EXPECT_TRUE(Erro([&] { dm.VistProcessos(QStringLiteral("N_ORDEM; DELETE"), 2, true); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::VistProcessos\n")));
    EXPECT_TRUE(relatos.empty());
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

TEST_F(Vistoria, ProcessExistsByItsDigitsWithLeadingZerosIgnored) {
    Processos();
    struct Caso {
        const char* numero;
        const char* esperado;  // "1", "0" or the start of the failure text
    };
    // Zeros in front are ignored on both sides: 0042 and the stored 00042 meet as 42. The whole
    // number must match, so 1234567890 does not find 12345678901. Twenty nines exceed 64 bits,
    // which rules out comparing through such an integer. A lone 0 is a valid number that no
    // process has, while an empty text is refused. So is 98-7, although that process is stored,
    // because only digits with blanks around them are accepted.
    const std::vector<Caso> casos = {
        {"12345678901", "1"},
        {"00012345678901", "1"},
        {" 12345678901 ", "1"},
        {"42", "1"},  // stored as 00042
        {"0042", "1"},
        {"43", "0"},
        {"1234567890", "0"},
        {"99999999999999999999", "1"},
        {"099999999999999999999", "1"},
        {"0", "0"},
        {"", "ERRO Tdmarquivosapl::Vist_ExisteProcesso\n"},
        {"abc", "ERRO Tdmarquivosapl::Vist_ExisteProcesso\n"},
        {"98-7", "ERRO Tdmarquivosapl::Vist_ExisteProcesso\n"},
        {"1'2", "ERRO Tdmarquivosapl::Vist_ExisteProcesso\n"},
    };
    for (const Caso& c : casos) {
        QString obtido;
        // When the call throws, the assignment never happens and obtido stays empty, so a failure
        // can't pass for the answer 0.
        const QString erro = Erro([&] { obtido = dm.Vist_ExisteProcesso(QString::fromUtf8(c.numero)) ? "1" : "0"; });
        const QString esperado = QString::fromUtf8(c.esperado);
        // The answers "1" and "0" are one character long and the failure texts are longer, so the
        // length tells which kind of result the case expects.
        if (esperado.size() == 1)
            EXPECT_EQ(obtido, esperado) << c.numero << " " << erro;
        else
            EXPECT_TRUE(erro.startsWith(esperado)) << c.numero << " " << erro;
        // Checked inside the loop so that a query left occupied is reported with the number that
        // caused it.
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.numero;
    }
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Vistoria, ServantsByName) {
    Processos();
    // The default order is by name: ANA comes first although her CADASTRO 8 is the higher one.
    // Ordering by CADASTRO below reverses the two.
    EXPECT_EQ(Le(dm.VistProcServidores(QString()), {"CADASTRO", "NOME", "CARGO"}),
              (QStringList{"8|ANA|AUDITORA", "7|BRUNO|AUDITOR"}));
    EXPECT_EQ(Le(dm.VistProcServidores(QStringLiteral("CADASTRO")), {"CADASTRO"}), (QStringList{"7", "8"}));
    EXPECT_TRUE(Erro([&] { dm.VistProcServidores(QStringLiteral("1=1")); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::VistProcServidores\n")));
}

// ------------------------------------------------------- periods to inspect

TEST_F(Vistoria, PeriodsToInspectWithTheirCompanyAndAGridFilter) {
    // Codes and names are crossed on purpose of the order check: company 1 sorts after company 2
    // by name, and ZETA MATRIZ has the higher code but the lower CNPJ.
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (1, 'ZETA SA', 'ZETA')");
    Sql("INSERT INTO AUD_01_EMPRESA (CODIGO, NOME, FANTASIA) VALUES (2, 'ALFA LTDA', 'ALFA')");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (10, 1, 'ZETA FILIAL', 2)");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (11, 1, 'ZETA MATRIZ', 1)");
    Sql("INSERT INTO AUD_02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ) VALUES (12, 2, 'ALFA UNICA', 3)");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (1, 10, 'P1', '2020-01-01')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (2, 11, 'P2', '2019-01-01')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (3, 11, 'P3', '2018-01-01')");
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (5, 12, 'P5', '2018-01-01')");
    // Its establishment is missing: company and establishment columns empty.
    Sql("INSERT INTO AUD_03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO) VALUES (4, 99, 'P4', '2017-01-01')");

    const QStringList campos = {"NOME_DA_EMPRESA", "NOME_EM_ESTAB", "CODIGO_EM_PERIODO", "DATA_INICIO"};
    // The rows follow company name, then the CNPJ of the establishment, then the start date.
    // MATRIZ with CNPJ 1 precedes FILIAL with CNPJ 2, and within MATRIZ period 3 of 2018 precedes
    // period 2 of 2019. Period 4, which has no establishment, has a null company name and comes
    // first.
    EXPECT_EQ(Le(dm.Aud_PeriodosAFiscalizar(QString(), TInfFiltro()), campos),
              (QStringList{"||4|01/01/2017", "ALFA LTDA|ALFA UNICA|5|01/01/2018",
                           "ZETA SA|ZETA MATRIZ|3|01/01/2018", "ZETA SA|ZETA MATRIZ|2|01/01/2019",
                           "ZETA SA|ZETA FILIAL|1|01/01/2020"}));

    TInfFiltro filtro;
    TInfItemFiltro item;
    item.Campo = QStringLiteral("C.NOME");
    item.Operador = QStringLiteral("=");
    // The stored name is 'ZETA SA'. The three rows expected below show that this comparison
    // ignores case.
    item.Valor = QStringLiteral("zeta sa");
    item.Tipo = 1;
    filtro.Itens.push_back(item);
    // Period 5 belongs to the other company, and period 4 has no company name to compare, so both
    // drop out. The order text uses the name the column has in the list.
    EXPECT_EQ(Le(dm.Aud_PeriodosAFiscalizar(QStringLiteral("CODIGO_EM_PERIODO"), filtro), {"CODIGO_EM_PERIODO"}),
              (QStringList{"1", "2", "3"}));

    // A filter on a column the list does not select is refused by the
    // filter's own check, under the operation's prefix.
    filtro.Itens[0].Campo = QStringLiteral("A.CODESTAB");
    const QString erro = Erro([&] { dm.Aud_PeriodosAFiscalizar(QString(), filtro); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("ERRO Tdmarquivosapl::Aud_PeriodosAFiscalizar\n")
                                + QStringLiteral("ERRO ROTINA TInfFiltro::VerificaColunas:"))) << erro;
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

// --------------------------------------------------------- taxpayers register

class Contribuintes : public Aplicacao {
protected:
    // Called by the tests rather than run beforehand, because the listing test first needs the
    // register empty. LOJA A and LOJA B share registration 555 but have different CNPJs, and the
    // third taxpayer has no registration at all.
    void Cadastro() {
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, NOME_FANTASIA, INSCRICAO, "
            "END_MUNICIPIO, END_UF, FONES) VALUES (1, 11222333000181, 1, 1, 'LOJA A', 'A', 555, 'PALMAS', 'TO', '3215')");
        // The same registration as LOJA A.
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) "
            "VALUES (2, 11222333000262, 1, 2, 'LOJA B', 555)");
        Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME) "
            "VALUES (3, 44555666000199, 3, 3, 'ARMAZEM SEM IE')");
    }
};

TEST_F(Contribuintes, RegisterListingColumnsAndOrder) {
    // With no taxpayers the listing still returns an open data set, already at its end but with
    // its columns known, so a caller can set up a grid from it.
    ui::DataSource* vazio = dm.AaCadContrib(QString());
    EXPECT_TRUE(vazio->DataSet()->Active());
    EXPECT_TRUE(vazio->DataSet()->Eof());
    // Compares the complete list, so adding, renaming or moving a column of the listing breaks
    // this check.
    EXPECT_EQ(vazio->DataSet()->FieldNames(),
              (QStringList{"NOME", "NOME_FANTASIA", "CNPJ", "INSCRICAO", "END_LOGRAD_TIPO", "END_LOGRAD_NOME",
                           "END_COMPLEM", "END_NUMERO", "END_BAIRRO", "END_DISTRITO", "END_MUNICIPIO", "END_CODIGO",
                           "END_CEP", "END_UF", "DDD", "FONES", "ATIVIDADE_DESCR", "EMAIL"}));
    dm.FechaQueryGenerico(vazio);

    Cadastro();
    // Ordered by name when no order text is given. The missing registration is null and reads as
    // empty text, which leaves the bar at the end of the first row.
    EXPECT_EQ(Le(dm.AaCadContrib(QString()), {"NOME", "CNPJ", "INSCRICAO"}),
              (QStringList{"ARMAZEM SEM IE|44555666000199|", "LOJA A|11222333000181|555", "LOJA B|11222333000262|555"}));
    EXPECT_EQ(Le(dm.AaCadContrib(QStringLiteral("CNPJ DESC")), {"NOME"}),
              (QStringList{"ARMAZEM SEM IE", "LOJA B", "LOJA A"}));
    // A closing parenthesis without its opening one is enough to have the order text refused.
    EXPECT_TRUE(Erro([&] { dm.AaCadContrib(QStringLiteral("NOME)")); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::AaCadContrib\n")));
}

TEST_F(Contribuintes, ChecksAnswerByRegistrationOrCnpj) {
    Cadastro();
    struct Caso {
        const char* valor;
        int jaCadastrado;  // -1: fails
        int cnpjExiste;
    };
    // The same value is tried against both columns: 555 is known as a registration but not as a
    // CNPJ, and 11222333000181 the other way round. 0555 counts as 555. A blank inside, a minus
    // sign or an empty text is refused, not answered with "no".
    const std::vector<Caso> casos = {
        {"555", 1, 0},
        {"0555", 1, 0},
        {"556", 0, 0},
        {"11222333000181", 0, 1},
        {"44555666000199", 0, 1},
        {"", -1, -1},
        {"5 5", -1, -1},
        {"-555", -1, -1},
        {"555 OR 1=1", -1, -1},
    };
    for (const Caso& c : casos) {
        const QString v = QString::fromUtf8(c.valor);
        // A value refused by one of the three methods is refused by all of them, so this single
        // field decides for the whole case.
        if (c.jaCadastrado < 0) {
            EXPECT_TRUE(Erro([&] { dm.AaContribJaCadastrado(v); })
                            .startsWith(QStringLiteral("ERRO Tdmarquivosapl::AaContribJaCadastrado\n"))) << c.valor;
            EXPECT_TRUE(Erro([&] { dm.ContribNaoCadastrado(v); })
                            .startsWith(QStringLiteral("ERRO Tdmarquivosapl::ContribNaoCadastrado\n"))) << c.valor;
            EXPECT_TRUE(Erro([&] { dm.ContribAplJaExiste(v); })
                            .startsWith(QStringLiteral("ERRO Tdmarquivosapl::ContribAplJaExiste\n"))) << c.valor;
        } else {
            EXPECT_EQ(dm.AaContribJaCadastrado(v), c.jaCadastrado == 1) << c.valor;
            // Must give the exact opposite of AaContribJaCadastrado for the same value.
            EXPECT_EQ(dm.ContribNaoCadastrado(v), c.jaCadastrado == 0) << c.valor;
            EXPECT_EQ(dm.ContribAplJaExiste(v), c.cnpjExiste == 1) << c.valor;
        }
        EXPECT_EQ(dm.pool().Ocupados(), 0) << c.valor;
    }
    EXPECT_TRUE(relatos.empty());
}

TEST_F(Contribuintes, TaxpayerRecordByRegistrationOrCnpj) {
    Cadastro();
    // Empty value: an empty record without touching the pool, even a full one.
    {
        // Ocupa takes up the pool, so a lookup that asked for a query here could not get one.
        const auto ocupados = Ocupa();
        const TInfCadContrib vazio = dm.AaPegaDadosContrib(QString(), 1);
        EXPECT_FALSE(vazio.Pronto());
        EXPECT_TRUE(vazio.NOME.isEmpty());
        // Frees the pool again; the lookups that follow need a query.
        for (fb::Query* q : ocupados) q->Close();
    }
    // Two rows share the registration: the first the database returns.
    const TInfCadContrib porIe = dm.AaPegaDadosContrib(QStringLiteral("555"), 1);
    EXPECT_TRUE(porIe.Pronto());
    // No order is promised between the two rows, so either name passes.
    EXPECT_TRUE(porIe.NOME == QStringLiteral("LOJA A") || porIe.NOME == QStringLiteral("LOJA B")) << porIe.NOME;
    EXPECT_EQ(porIe.INSCRICAO, 555);

    const TInfCadContrib porCnpj = dm.AaPegaDadosContrib(QStringLiteral("11222333000181"), 0);
    EXPECT_TRUE(porCnpj.Pronto());
    EXPECT_EQ(porCnpj.NOME, QStringLiteral("LOJA A"));
    EXPECT_EQ(porCnpj.NOME_FANTASIA, QStringLiteral("A"));
    EXPECT_EQ(porCnpj.END_MUNICIPIO, QStringLiteral("PALMAS"));
    EXPECT_EQ(porCnpj.FONES, QStringLiteral("3215"));

    // A registration looked up as a CNPJ finds nothing.
    EXPECT_FALSE(dm.AaPegaDadosContrib(QStringLiteral("555"), 0).Pronto());
    // The reverse case: a CNPJ that exists is not found when searched as a registration. Both
    // misses return a record that is not Pronto() and do not throw, unlike the malformed 55A
    // below.
    EXPECT_FALSE(dm.AaPegaDadosContrib(QStringLiteral("11222333000181"), 1).Pronto());
    EXPECT_TRUE(Erro([&] { dm.AaPegaDadosContrib(QStringLiteral("55A"), 1); })
                    .startsWith(QStringLiteral("ERRO Tdmarquivosapl::AaPegaDadosContrib\n")));
    EXPECT_EQ(dm.pool().Ocupados(), 0);
}

}  // namespace
