// Miraduto's company, establishment and period records, its current service
// and the stored XML record.

#include "MiradutoFixture.h"

#include "common/IniAplicacao.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/TInfCadA3TextoXml.h"

#include <QDir>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// The control database open with the statements run, and a query on it.
struct Banco {
    // The database must be open before any statement is sent, and q is created last because it is
    // bound to that connection and its transaction. The statements run in list order, one by one.
    explicit Banco(const QStringList& comandos) {
        p.db->AbreBancoDeDados();
        for (const QString& c : comandos) p.db->EnviaComandoDb(c);
        q = std::make_unique<fb::Query>(p.db->db, &p.db->tr);
    }
    // A single query serves the whole test, so each call closes the previous result. A record has
    // to be loaded from the returned reference before the next Abre.
    fb::Query& Abre(const QString& sql) {
        q->Close();
        q->setSql(sql);
        q->Open();
        return *q;
    }
    Programa p;
    // Declared after p so that it is destroyed first, while the database and the transaction it
    // points to still exist.
    std::unique_ptr<fb::Query> q;
};

// A QTableWidget cell that was never filled has no item, so item() gives null. Such a row shows up
// as <vazio> in the comparison instead of crashing the test.
QStringList Rotulos(const QTableWidget& g) {
    QStringList r;
    for (int i = 0; i < g.rowCount(); ++i) r << (g.item(i, 0) ? g.item(i, 0)->text() : QStringLiteral("<vazio>"));
    return r;
}

QString Erro(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(nenhum erro)");
}

}  // namespace

TEST(MiradutoRecords, EstablishmentAddressAndCopy) {
    // The first row collects the gaps: an empty type, a number made of blanks, an empty complement
    // and no municipality. The empty complement adds nothing to the address, while the blank
    // number still adds its separator, which gives \", RUA X, , CENTRO\". The postcode and the
    // district are filled in but do not appear in that text.
    Banco b({"INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, CNPJ, INSCRICAO, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
             "END_NUMERO, END_COMPLEM, END_BAIRRO, END_MUNICIPIO, END_UF, END_CEP, END_DISTRITO) VALUES "
             "(1, 9, 'LOJA', 12345678000199, 55, '', 'RUA X', '   ', '', 'CENTRO', '', 'BA', '40000', 'D1')",
             "INSERT INTO A02_ESTAB (CODIGO, CODEMPRESA, NOME, END_LOGRAD_TIPO, END_LOGRAD_NOME, END_NUMERO, "
             "END_MUNICIPIO, END_UF) VALUES (2, 9, 'FILIAL', ' AV ', 'SETE', '10', ' SALVADOR ', 'BA')"});
    struct Caso {
        int codigo;
        const char* logradouro;
        const char* endereco;
        const char* porque;
    };
    const Caso casos[] = {
        {1, ", RUA X", ", RUA X, , CENTRO", "no type: the separator stays; a number of blanks adds \", \"; no UF without a municipality"},
        {2, "AV, SETE", "AV, SETE, 10, SALVADOR - BA", "type trimmed; municipality and UF"},
    };
    for (const Caso& c : casos) {
        miraduto::TInfEstab e;
        ASSERT_TRUE(e.CarregaDados(b.Abre(QStringLiteral("SELECT * FROM A02_ESTAB WHERE CODIGO = %1").arg(c.codigo))));
        EXPECT_EQ(e.LOGRADOURO, QLatin1String(c.logradouro)) << c.porque;
        EXPECT_EQ(e.TextoEndereco(), QLatin1String(c.endereco)) << c.porque;
    }
    miraduto::TInfEstab e;
    e.CarregaDados(b.Abre(QStringLiteral("SELECT * FROM A02_ESTAB WHERE CODIGO = 1")));
    EXPECT_EQ(e.CNPJ, QStringLiteral("12345678000199"));
    EXPECT_EQ(e.INSCRICAOESTADUAL, QStringLiteral("55"));
    miraduto::TInfEstab copia;
    copia.nome = QStringLiteral("antigo");
    e.nome = QStringLiteral("diferente");  // the copy takes NOME, not nome
    // copia was never loaded from a query, yet it is valid afterwards: the assignment carries the
    // flag along with the fields. Its old nome is overwritten with NOME, so antigo and diferente
    // both disappear.
    copia = e;
    EXPECT_EQ(copia.NOME, QStringLiteral("LOJA"));
    EXPECT_EQ(copia.nome, QStringLiteral("LOJA"));
    EXPECT_EQ(copia.cnpj, QStringLiteral("12345678000199"));
    EXPECT_TRUE(copia.Valido());

    // Cleared: every field empty, the copied names too, the flag down.
    copia.Limpa();
    EXPECT_FALSE(copia.Valido());
    EXPECT_EQ((QStringList{copia.NOME, copia.nome, copia.cnpj, copia.LOGRADOURO, copia.UF}), QStringList(5, QString()));
}

TEST(MiradutoRecords, PeriodYearMonthAndEmptyDates) {
    Banco b({"INSERT INTO A03_PERIODO (CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL) "
             "VALUES (7, 3, 'EX 2019', '2019-03-01', '2019-12-31')"});
    miraduto::TInfExerc x;
    // The columns hold dates, the record holds text as day/month/year: 2019-03-01 becomes
    // 01/03/2019, from which year 2019 and month 3 are then taken.
    ASSERT_TRUE(x.CarregaDados(b.Abre(QStringLiteral("SELECT * FROM A03_PERIODO"))));
    EXPECT_EQ(x.CODIGO, 7);
    EXPECT_EQ(x.DATAINICIO, QStringLiteral("01/03/2019"));
    EXPECT_EQ(x.StringAno(), QStringLiteral("2019"));
    EXPECT_EQ(x.Ano(), 2019);
    EXPECT_EQ(x.Mes(), 3);
    EXPECT_EQ(x.DataFim(), QStringLiteral("31/12/2019"));

    x.Limpa();
    // The four calls that need the start date raise the same text, with StringAno in it whichever
    // one was called. DataFim names StringAno as well, but with its own field DATAFIM.
    const QString inicio = QStringLiteral("erro rotina TInfExerc::StringAno --> DATAINICIO () está vazia");
    EXPECT_EQ(Erro([&] { x.StringAno(); }), inicio);
    EXPECT_EQ(Erro([&] { x.Ano(); }), inicio);
    EXPECT_EQ(Erro([&] { x.Mes(); }), inicio);
    EXPECT_EQ(Erro([&] { x.DataInicio(); }), inicio);
    EXPECT_EQ(Erro([&] { x.DataFim(); }), QStringLiteral("erro rotina TInfExerc::StringAno --> DATAFIM () está vazia"));

    // A start that is no date: the message, then -1.
    b.p.dialogos.clear();
    x.DATAINICIO = QStringLiteral("99/99/9999");
    // The year comes back as -1 and is written with zeros to four characters, sign included, hence
    // -001. Unlike an empty date, an unreadable one shows a message and raises nothing.
    EXPECT_EQ(x.StringAno(), QStringLiteral("-001"));
    ASSERT_EQ(b.p.dialogos.messages().size(), 1);
    EXPECT_TRUE(b.p.dialogos.messages()[0].startsWith(QStringLiteral("erro função Year( 99/99/9999 )")))
        << b.p.dialogos.messages()[0];

    // A row without the period's columns: the flag stays as it was, down
    // on a cleared record and up on a loaded one.
    for (const bool carregado : {false, true}) {
        miraduto::TInfExerc p;
        if (carregado) p.CarregaDados(b.Abre(QStringLiteral("SELECT * FROM A03_PERIODO")));
        const QString e = Erro([&] { p.CarregaDados(b.Abre(QStringLiteral("SELECT CODIGO FROM A01_EMPRESA"))); });
        EXPECT_TRUE(e.startsWith(QStringLiteral("ERRO ROTINA TInfExerc::CarregaDados: "))) << e;
        // A failed load neither raises nor lowers the flag, so Valido() tells nothing about the
        // last attempt; only the exception does. A record loaded earlier still counts as valid.
        EXPECT_EQ(p.Valido(), carregado);
    }
}

TEST(MiradutoService, SettingsDefaultsHostsAndNames) {
    // Must live for the whole test: RestauraIniServico and SalvaIniServico work through the
    // settings object it provides, and the folder it owns is the root of the paths below.
    Programa p;  // the settings object, no file
    miraduto::TInfServico s;
    s.RestauraIniServico();
    // With nothing stored each field takes its own default: empty for the company code, 0 for
    // establishment and period, C for the drives. That is why the period counts as valid and the
    // other two do not.
    EXPECT_EQ(s.Empresa.codigo, QString());
    EXPECT_EQ(s.Estab.CODIGO, QStringLiteral("0"));
    EXPECT_EQ(s.Exerc.CODESTAB, QStringLiteral("0"));
    EXPECT_EQ(s.Exerc.DATAINICIO, QStringLiteral("0"));
    EXPECT_EQ(s.Exerc.DATAFIM, QStringLiteral("0"));
    EXPECT_EQ((QStringList{s.DrivePadrao, s.DriveAplicacao, s.DriveEmpresa}), (QStringList{"C", "C", "C"}));
    EXPECT_FALSE(s.Empresa.Valido());
    EXPECT_FALSE(s.Estab.Valido());
    EXPECT_TRUE(s.Exerc.Valido()) << "CODESTAB \"0\" is not empty";
    EXPECT_EQ(s.VersaoBancoApl(), QStringLiteral("nulo"));
    EXPECT_EQ(s.VersaoBancoEmp(), QString());

    // An empty host, localhost in any mix of case and the loopback address all count as the local
    // server and are reported under one name.
    for (const char* h : {"", "LocalHost", "localhost", "127.0.0.1"}) {
        s.Host = QLatin1String(h);
        EXPECT_TRUE(s.ServidorLocal()) << h;
        EXPECT_EQ(s.NomeServidor(), QStringLiteral("LOCALHOST")) << h;
    }
    s.Host = QStringLiteral("srv");
    s.Limpa();
    EXPECT_EQ(s.Host, QStringLiteral("srv")) << "Limpa leaves the host";

    // The worked example, in the test's program folder.
    s.Empresa.codigo = QStringLiteral("123456000199");
    s.Exerc.DATAINICIO = QStringLiteral("01/03/2019");
    const QString base = QDir::toNativeSeparators(p.programa.path() + QStringLiteral("/Dados"));
    const QString sep = QDir::separator();
    EXPECT_EQ(s.StringAnoMes(), QStringLiteral("201903"));
    EXPECT_EQ(s.DiretorioBase(), base);
    EXPECT_EQ(s.DiretorioEmpresa(), base + sep + QStringLiteral("00123456000199"));
    EXPECT_EQ(s.DiretorioExercicio(), base + sep + QStringLiteral("00123456000199") + sep + QStringLiteral("ANO2019"));
    EXPECT_EQ(s.NomeArquivoBancoDadosEmp(), QStringLiteral("AUD00123456000199201903.gdb"));
    // The host and a colon precede the path, the form in which Firebird takes a database on a
    // server.
    EXPECT_EQ(s.NomeBancoDadosEmpresa(), QStringLiteral("srv:") + base + sep + QStringLiteral("00123456000199") + sep +
                                             QStringLiteral("AUD00123456000199201903.gdb"));
    // Fifteen digits are more than the padding asks for; the width is a minimum and nothing is cut
    // off.
    s.Empresa.codigo = QStringLiteral("123456789012345");
    EXPECT_EQ(s.NomeArquivoBancoDadosEmp(), QStringLiteral("AUD123456789012345201903.gdb")) << "a longer code whole";

    // Saved and restored.
    s.Empresa.nome = QStringLiteral("ALFA");
    s.Exerc.DESCRICAO = QStringLiteral("exercício");
    s.SalvaIniServico();
    // A second object is used so that its values can only have come from the settings and not from
    // what s still holds in memory.
    miraduto::TInfServico r;
    r.RestauraIniServico();
    EXPECT_EQ(r.Empresa.codigo, QStringLiteral("123456789012345"));
    EXPECT_EQ(r.Exerc.DESCRICAO, QStringLiteral("exercício"));
    EXPECT_EQ(r.Exerc.DATAINICIO, QStringLiteral("01/03/2019"));
}

TEST(MiradutoService, WithoutSettingsObjectRestoreRefuses) {
    // The test is only meaningful while no Programa is alive, and it also shows that the earlier
    // ones cleared the global pointer when they ended.
    ASSERT_EQ(IniAplicacao, nullptr);
    miraduto::TInfServico s;
    EXPECT_EQ(Erro([&] { s.RestauraIniServico(); }),
              QStringLiteral("ERRO EM TInfServico::RestauraIniServico: objeto INI não inicializado"));
}

TEST(MiradutoService, GridsLabelsAndTheirStopAtAnEmptyStart) {
    Programa p;
    miraduto::TInfServico s;
    s.Empresa.codigo = QStringLiteral("12345678000199");
    s.Estab.CNPJ = QStringLiteral("12345678000199");
    s.Exerc.DATAINICIO = QStringLiteral("01/03/2019");
    s.Exerc.DATAFIM = QStringLiteral("31/12/2019");
    QTableWidget g;
    ASSERT_TRUE(s.MostraEmGrade(&g));
    // The labels are compared with their order, because the checks below address rows by number:
    // Exercício.Ano is row 9 and the versions are row 21, the last of 22.
    EXPECT_EQ(Rotulos(g),
              (QStringList{"Código", "Nome", "Fantasia", "Codigo Estab. ", "Nome Estab. ", "Inscricao Estadual Estab. ",
                           "CNPJ Estab. ", "Exercício.codigo", "Exercício.Descricao", "Exercício.Ano",
                           "Exercicio.Data Inicio", "Exercicio.Data Fim", "Diretorio Base", "Diretorio Empresa",
                           "Diretorio Exercicio", "host", "Diretorio Tabelas", "Nome Banco de Dados", "cod plano",
                           "nome plano", "niveis plano", "Versao DB (apl/emp)"}));
    EXPECT_EQ(g.item(0, 1)->text(), QStringLiteral("12.345.678/0001-99"));
    EXPECT_EQ(g.item(9, 1)->text(), QStringLiteral("2019"));
    // The two versions are joined by a slash: nulo for the program, as no version is known, and an
    // empty text for the company.
    EXPECT_EQ(g.item(21, 1)->text(), QStringLiteral("nulo/"));
    EXPECT_EQ(g.columnWidth(0), 150);
    EXPECT_EQ(g.columnWidth(1), 600);

    // The same grid is filled again, so the exact list of ten labels also shows that the 22 rows
    // of the full view are gone. This view leaves the company code as plain digits and formats
    // only the establishment's CNPJ.
    s.MostraResumoEmGrade(&g);
    EXPECT_EQ(Rotulos(g), (QStringList{"Código", "Nome", "Fantasia", "Nome estab.", "Insc. Estadual estab", "CNPJ estab",
                                       "Endereço estab", "Exercício.Ano", "Exercicio.Data Inicio", "Exercicio.Data Fim"}));
    EXPECT_EQ(g.item(0, 1)->text(), QStringLiteral("12345678000199"));
    EXPECT_EQ(g.item(5, 1)->text(), QStringLiteral("12.345.678/0001-99"));
    EXPECT_EQ(g.columnWidth(0), 256);

    // No start date: rows 0 to 8, the label of row 9, then the error.
    s.Exerc.DATAINICIO.clear();
    // Each label is written before its value is worked out, so the failure in the year leaves row
    // 9 with a label and no second cell. The summary before it had ten rows too, so the label and
    // the missing cell are what show that the grid was rebuilt.
    EXPECT_THROW(s.MostraEmGrade(&g), std::exception);
    ASSERT_EQ(g.rowCount(), 10);
    EXPECT_EQ(g.item(9, 0)->text(), QStringLiteral("Exercício.Ano"));
    EXPECT_EQ(g.item(9, 1), nullptr);
}

TEST(MiradutoStoredXmlRecord, NullsBytesAndLongCopies) {
    Banco b({});
    // UTF-8 "ç" and a lone cp1252 byte, kept byte for byte.
    const QByteArray texto = QByteArray("<nfeProc>a\xc3\xa7 b\xe7</nfeProc>");
    fb::Query ins(b.p.db->db, &b.p.db->tr);
    ins.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                              "MES_EMISSAO, TEXTO) VALUES ('K1', 1, 2, '2013-04-25', 2013, 4, :TEXTO)"));
    // The text goes in as a blob parameter because its mixed bytes are not valid in any single
    // encoding that the statement's own text could carry.
    ins.ParamByName(QStringLiteral("TEXTO")).setAsBlob(texto);
    ins.ExecSQL();
    // Makes the insert permanent and keeps the transaction open, which b's query shares and goes
    // on using.
    b.p.db->CommitRetaining();
    miraduto::TInfCadA3TextoXml r;
    ASSERT_TRUE(r.CarregaDados(b.Abre(QStringLiteral("SELECT * FROM A3_TEXTOXML"))));
    EXPECT_EQ(r.TEXTO, texto);
    // CONTROLE and CHAVE2 were left out of the insert; nulls are read as 0 and as an empty text,
    // with no exception.
    EXPECT_EQ(r.CONTROLE, 0);
    EXPECT_EQ(r.CHAVE2, QString());
    EXPECT_EQ(r.ANO_EMISSAO, 2013);

    miraduto::TInfCadA3TextoXml grande = r;
    grande.TEXTO = QByteArray(1 << 20, 'x');
    const miraduto::TInfCadA3TextoXml copia = grande;
    EXPECT_EQ(copia, grande);
    // QByteArray shares its data between copies until one is written to. This write, in the middle
    // of 1,048,576 bytes, must separate the two and leave copia as it was, and the comparison must
    // look at the whole text to notice it.
    grande.TEXTO[1 << 19] = 'y';
    EXPECT_FALSE(copia == grande) << "one byte of the text differs";
    miraduto::TInfCadA3TextoXml limpo;
    limpo = copia;
    limpo.Limpa();
    // Copying a cleared record has to keep it cleared, flag included. Its date is then 30 December
    // 1899, day zero of the Delphi date count, and not an invalid QDate.
    const miraduto::TInfCadA3TextoXml copiaLimpa = limpo;
    EXPECT_FALSE(copiaLimpa.Valido());
    EXPECT_EQ(copiaLimpa.DataEmissao(), QDate(1899, 12, 30));
}
