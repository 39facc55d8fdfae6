// Rows of records 10 and 11 in TIPO10 and TIPO11 of a real database file:
// each case stored once through the INSERT text and once through the
// prepared statement with typed values, both read back and compared with
// the values worked out by hand; the INSERT texts line by line; the
// failures of each form; and rows read back into records.
#include <gtest/gtest.h>

#include <QFile>

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "fb/BoundCommand.h"
#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "imports/sintegra/TSintegraReg10e11.h"
#include "text/BrFormat.h"
#include "ui/ScriptedDialogs.h"

#include <functional>
#include <memory>

namespace {

// A record 10 line has fixed widths and no separators: type 2, CNPJ 14, registration 14, name 35,
// town 30, state 2, fax 10, two dates of 8 and three codes of 1, 126 characters in all. Dates are
// written year first, so 20111107 is 07/11/2011.
const QString Linha03 = QStringLiteral(
    "1070220389000166019466846     CELESTE DISTRIBUIDORA DE ALIMENTOS SAO JOSE                      "
    "PE81362110582011110720111108331");

// Gives the first two lines, which the tests use as records 10 and 11. Latin-1 maps one byte to
// one character, so the fixed field positions hold for accented text too. A file that cannot be
// opened gives an empty list, and value() then gives an empty line.
QStringList DuasLinhas(const QString& arquivo) {
    QFile f(testsupport::corpusPath(QStringLiteral("sintegra/") + arquivo));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n')).mid(0, 2);
}

// Returns the message so that a test can compare its exact text. The marker for a call that raised
// nothing matches no expected message, so a missing failure shows up in the comparison.
template <typename F>
QString Falha(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nothing raised>");
}

// Each test gets a new database file with empty TIPO10 and TIPO11 tables, so keys can be chosen by
// hand from 1 without clashing with another test.
class SintegraStore : public ::testing::Test {
protected:
    void SetUp() override {
        fb::ConnectParams p;
        p.databaseName = tmp.file(QStringLiteral("sintegra.fdb"));
        db = std::make_unique<fb::Database>(p);
        db->Create();
        // The text widths follow the record's fields, such as 35 for the name and 30 for the town.
        // There is no generator here: the tests supply the keys.
        exec("CREATE TABLE TIPO10 (CODIGO INTEGER NOT NULL PRIMARY KEY, TIPO VARCHAR(2), CNPJ VARCHAR(20), "
             "INSCESTADUAL VARCHAR(20), NOME VARCHAR(35), MUNICIPIO VARCHAR(30), UF VARCHAR(2), FAX VARCHAR(10), "
             "DATAINICIAL DATE, DATAFINAL DATE, CODESTRUTURA VARCHAR(1), CODNATUREZA VARCHAR(1), CODFINALIDADE VARCHAR(1))");
        exec("CREATE TABLE TIPO11 (CODIGO INTEGER NOT NULL PRIMARY KEY, CODTIPO10 INTEGER, TIPO VARCHAR(2), "
             "LOGRADOURO VARCHAR(34), NUMERO VARCHAR(5), COMPLEMENTO VARCHAR(22), BAIRRO VARCHAR(15), CEP VARCHAR(8), "
             "CONTATO VARCHAR(28), FONECONTATO VARCHAR(12))");
    }
    // Firebird makes a new table usable once its creation is committed. The retaining commit
    // leaves the default transaction open for the next statement. If the statement raises, the
    // commit is not reached.
    void exec(const QString& sql) {
        db->ExecuteImmediate(sql);
        db->DefaultTransaction().CommitRetaining();
    }
    // "COLUMN=value" of every column but CODIGO, <null> for NULL; empty when
    // the row is missing.
    QStringList Linha(const QString& tabela, int codigo) {
        fb::Query q(*db);
        q.setSql(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = %2").arg(tabela).arg(codigo));
        q.Open();
        QStringList r;
        if (q.Eof()) return r;
        // Starts at 1 to leave out CODIGO, the first column. The two rows of one case differ in
        // their key and can then be compared with the same expected list.
        for (int i = 1; i < q.FieldCount(); ++i)
            r << q.Fields(i).FieldName() + "=" + (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
        return r;
    }
    int Contagem(const QString& tabela) {
        fb::Query q(*db);
        q.setSql("SELECT COUNT(*) FROM " + tabela);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // Stores the record through its INSERT text and through the prepared
    // statement.
    void GravaAmbos(TSintegraReg10& r, int codigoTexto, int codigoVinculado) {
        QStringList lista;
        // The text form is one statement spread over the list, so it is joined with line breaks
        // before it is run.
        r.PassaParaTabela(lista, codigoTexto);
        exec(lista.join(QLatin1Char('\n')));
        // The prepared form uses the same default transaction as exec. It needs a key of its own
        // because CODIGO is the primary key and the text form has already stored a row.
        fb::BoundCommand cmd(*db, db->DefaultTransaction(), r.ComandoParaTabela());
        cmd.Execute(r.ValoresParaTabela(codigoVinculado));
        db->DefaultTransaction().CommitRetaining();
    }
    // Record 11 carries its key in the member codigo, where record 10 takes it as an argument. The
    // member is therefore set again before each form, or the second INSERT would repeat the first
    // key.
    void GravaAmbos(TSintegraReg11& r, const QString& codTipo10, int codigoTexto, int codigoVinculado) {
        QStringList lista;
        r.codigo = QString::number(codigoTexto);
        r.PassaParaTabela(codTipo10, lista);
        exec(lista.join(QLatin1Char('\n')));
        r.codigo = QString::number(codigoVinculado);
        fb::BoundCommand cmd(*db, db->DefaultTransaction(), r.ComandoParaTabela());
        cmd.Execute(r.ValoresParaTabela(codTipo10));
        db->DefaultTransaction().CommitRetaining();
    }

    // Declared before db so that it is destroyed after it: the database object is gone before the
    // folder that holds its file.
    testsupport::TempFolder tmp;
    std::unique_ptr<fb::Database> db;
};

}  // namespace

TEST_F(SintegraStore, Record10RowsHoldTheValuesOfTheLineInBothForms) {
    // Comes before the table below because building the cases already reads corpus files.
    BREVANTON_REQUIRE_CORPUS("sintegra");
    const struct {
        const char* porque;
        QString linha;
        std::function<void(TSintegraReg10&)> muda;
        QStringList esperada;
    } casos[] = {
        {"a real master record", Linha03, nullptr,
         {"TIPO=10", "CNPJ=70220389000166", "INSCESTADUAL=019466846", "NOME=CELESTE DISTRIBUIDORA DE ALIMENTOS",
          "MUNICIPIO=SAO JOSE", "UF=PE", "FAX=8136211058", "DATAINICIAL=07/11/2011", "DATAFINAL=08/11/2011",
          "CODESTRUTURA=3", "CODNATUREZA=3", "CODFINALIDADE=1"}},
        {"a CNPJ of zeros, a blank registration and a fax with a blank behind",
         DuasLinhas(QStringLiteral("01_SINTEGRA.TXT")).value(0), nullptr,
         {"TIPO=10", "CNPJ=0", "INSCESTADUAL=", "NOME=BEMATECH S/A", "MUNICIPIO=Curitiba", "UF=", "FAX=413512863",
          "DATAINICIAL=01/08/2004", "DATAFINAL=31/08/2004", "CODESTRUTURA=3", "CODNATUREZA=3", "CODFINALIDADE=1"}},
        {"blank fax and codes are NULL", DuasLinhas(QStringLiteral("05_CFOP_DE_TRANSPORTE_com_erro.txt")).value(0), nullptr,
         {"TIPO=10", "CNPJ=11222333000181", "INSCESTADUAL=ISENTO", "NOME=EMPRESA TESTE SINTEGRA LTDA", "MUNICIPIO=",
          "UF=SP", "FAX=<null>", "DATAINICIAL=01/01/2026", "DATAFINAL=31/01/2026", "CODESTRUTURA=1",
          "CODNATUREZA=<null>", "CODFINALIDADE=<null>"}},
        {"apostrophes: a blank in name and town, kept in the registration", Linha03,
         [](TSintegraReg10& r) {
             // Fields are numbered from the type at 0, so 3 is the name, 4 the town and 2 the
             // registration. An apostrophe would end a quoted literal in the INSERT text. Name and
             // town avoid this by taking a blank, while the registration must come back as 01'9
             // from both forms.
             r.AtribuiValorCampo(3, QStringLiteral("D'AVILA & FILHOS"));
             r.AtribuiValorCampo(4, QStringLiteral("SANT'ANA"));
             r.AtribuiValorCampo(2, QStringLiteral("01'9"));
         },
         {"TIPO=10", "CNPJ=70220389000166", "INSCESTADUAL=01'9", "NOME=D AVILA & FILHOS", "MUNICIPIO=SANT ANA", "UF=PE",
          "FAX=8136211058", "DATAINICIAL=07/11/2011", "DATAFINAL=08/11/2011", "CODESTRUTURA=3", "CODNATUREZA=3",
          "CODFINALIDADE=1"}},
    };
    // Each case uses two keys: the first stores rows 1 and 2, the second rows 3 and 4.
    int codigo = 0;
    for (const auto& c : casos) {
        TSintegraReg10 r;
        r.Limpa();
        r.desmontaTexto(c.linha);
        // muda is empty for the cases that use the line as it is, and calling an empty
        // std::function would throw.
        if (c.muda) c.muda(r);
        GravaAmbos(r, codigo + 1, codigo + 2);
        EXPECT_EQ(Linha("TIPO10", codigo + 1), c.esperada) << c.porque << " (INSERT text)";
        EXPECT_EQ(Linha("TIPO10", codigo + 2), c.esperada) << c.porque << " (typed values)";
        codigo += 2;
    }
    TSintegraReg10 r;
    // The period in this line is 01/08/2004 to 31/08/2004, so the year 2004 has to be accepted.
    r.desmontaTexto(DuasLinhas(QStringLiteral("01_SINTEGRA.TXT")).value(0));
    EXPECT_TRUE(r.VerificaAno(2004));
}

TEST_F(SintegraStore, Record11RowsHoldTheValuesOfTheLineInBothForms) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    // The first case shows how numbers are stored, without leading zeros: a house number of 00263
    // becomes 263. In the second, blank numbers become NULL while blank texts become empty
    // strings, a difference that Linha keeps visible.
    const struct {
        const char* porque;
        QString linha;
        QString logradouro;  // replaces the street when not empty
        QStringList esperada;
    } casos[] = {
        {"a real address", DuasLinhas(QStringLiteral("01_SINTEGRA.TXT")).value(1), QString(),
         {"CODTIPO10=7", "TIPO=11", "LOGRADOURO=Estrada de Santa Candida", "NUMERO=263", "COMPLEMENTO=Industria",
          "BAIRRO=Santa Candida", "CEP=82630490", "CONTATO=Fulano de Tal", "FONECONTATO=413512700"}},
        {"blanks after the type: empty texts, NULL numbers",
         DuasLinhas(QStringLiteral("06_SINTEGRA_EXEMPLO_SINTETICO.TXT")).value(1), QString(),
         {"CODTIPO10=7", "TIPO=11", "LOGRADOURO=", "NUMERO=<null>", "COMPLEMENTO=", "BAIRRO=", "CEP=<null>", "CONTATO=",
          "FONECONTATO=<null>"}},
        {"an apostrophe in the street becomes a blank", DuasLinhas(QStringLiteral("01_SINTEGRA.TXT")).value(1),
         QStringLiteral("RUA D'ALVA"),
         {"CODTIPO10=7", "TIPO=11", "LOGRADOURO=RUA D ALVA", "NUMERO=263", "COMPLEMENTO=Industria", "BAIRRO=Santa Candida",
          "CEP=82630490", "CONTATO=Fulano de Tal", "FONECONTATO=413512700"}},
    };
    int codigo = 0;
    for (const auto& c : casos) {
        TSintegraReg11 r;
        r.Limpa();
        r.desmontaTexto(c.linha);
        // Replaced after the line has been split, so the shorter street does not shift the fields
        // behind it. Field 1 is the street, since 0 is the type.
        if (!c.logradouro.isEmpty()) r.AtribuiValorCampo(1, c.logradouro);
        // 7 is the key of a record 10 that does not exist here. TIPO11 declares no foreign key, so
        // the row is accepted.
        GravaAmbos(r, QStringLiteral("7"), codigo + 1, codigo + 2);
        EXPECT_EQ(Linha("TIPO11", codigo + 1), c.esperada) << c.porque << " (INSERT text)";
        EXPECT_EQ(Linha("TIPO11", codigo + 2), c.esperada) << c.porque << " (typed values)";
        codigo += 2;
    }
}

TEST_F(SintegraStore, TheInsertTextsAreBuiltLineByLine) {
    TSintegraReg10 r10;
    r10.desmontaTexto(Linha03);
    // The old entry must be gone from the result: PassaParaTabela replaces the list and does not
    // append to it.
    QStringList lista{"left over"};
    r10.PassaParaTabela(lista, 5);
    // The dates in the text are month first, '11/07/2011' for 7 November, because Firebird reads
    // dates with slashes that way. Day first would be stored as 11 July. The key is the one value
    // without quotes.
    EXPECT_EQ(lista, (QStringList{"INSERT INTO TIPO10",
                                  " ( ",
                                  "codigo, ",
                                  "tipo, ",
                                  "cnpj, ",
                                  "InscEstadual, ",
                                  "Nome, ",
                                  "municipio, ",
                                  "uf, ",
                                  "fax, ",
                                  "dataInicial, ",
                                  "dataFinal, ",
                                  "codEstrutura, ",
                                  "codNatureza, ",
                                  "codFinalidade ",
                                  " ) ",
                                  " VALUES ( ",
                                  "5, ",
                                  "'10', ",
                                  "'70220389000166', ",
                                  "'019466846', ",
                                  "'CELESTE DISTRIBUIDORA DE ALIMENTOS', ",
                                  "'SAO JOSE', ",
                                  "'PE', ",
                                  "'8136211058', ",
                                  "'11/07/2011', ",
                                  "'11/08/2011', ",
                                  "'3', ",
                                  "'3', ",
                                  "'1' ",
                                  " );"}));
    EXPECT_TRUE(r10.valores.isEmpty());

    TSintegraReg11 r11;
    r11.desmontaTexto(QStringLiteral("11Estrada de Santa Candida          00263Industria             Santa Candida  "
                                     "82630490Fulano de Tal               000413512700"));
    r11.codigo = QStringLiteral("6");
    r11.PassaParaTabela(QStringLiteral("5"), lista);
    // Record 10 puts each line in an entry of its own, but record 11 puts its values and the
    // closing parenthesis into a single last entry with line breaks inside. Code that looks at
    // lista.last() depends on this.
    EXPECT_EQ(lista, (QStringList{"INSERT INTO TIPO11", " ( ", "codigo, ", "codtipo10, ", "tipo, ", "logradouro, ",
                                  "numero, ", "complemento, ", "bairro, ", "cep, ", "contato, ", "FoneContato ",
                                  ") VALUES ( ",
                                  "6, \n5, \n'11', \n'Estrada de Santa Candida', \n'263', \n'Industria', \n"
                                  "'Santa Candida', \n'82630490', \n'Fulano de Tal', \n'413512700' \n );\n"}));
    // Ten value lines plus the closing one. Record 10 leaves its valores empty.
    EXPECT_EQ(r11.valores.size(), 11);
    // The ten marks stand in the order of the ten columns, and ValoresParaTabela has to give its
    // values in that same order.
    EXPECT_EQ(r11.ComandoParaTabela(),
              "INSERT INTO TIPO11 (codigo, codtipo10, tipo, logradouro, numero, complemento, bairro, cep, contato, "
              "FoneContato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

TEST_F(SintegraStore, FailuresOfEitherFormStoreNothing) {
    // Record 10 lets the date reader's failure pass as it is.
    TSintegraReg10 r10;
    r10.desmontaTexto(Linha03);
    r10.AtribuiValorCampo(7, QStringLiteral("31/02/2011"));
    QStringList lista;
    // The failure comes while the text is being built, before anything is sent to the database.
    EXPECT_EQ(Falha([&] { r10.PassaParaTabela(lista, 1); }), "'31/02/2011' is not a valid date and time");
    // The typed form may put its own words around the reader's message, so only the inner text is
    // checked.
    EXPECT_TRUE(Falha([&] { r10.ValoresParaTabela(1); }).contains("'31/02/2011' is not a valid date and time"));
    // Eight zeros split into a day that does not exist.
    r10.desmontaTexto(Linha03.left(107) + "00000000" + Linha03.mid(115));
    // The start date begins at 107 (2 + 14 + 14 + 35 + 30 + 2 + 10) and takes 8 characters, which
    // is why the line is cut at 107 and 115. The zeros become a date text that is not empty, and
    // both forms then fail to convert it.
    EXPECT_EQ(r10.Campo(7).Valor(), "00/00/0000");
    EXPECT_THROW(r10.PassaParaTabela(lista, 1), text::ConvertError);
    EXPECT_THROW(r10.ValoresParaTabela(1), std::exception);

    // Record 11 wraps its failures with the text built so far.
    TSintegraReg11 r11;
    // The widths after the type, 34 + 5 + 22 + 15 + 8 + 28 + 12, add up to 124 blanks.
    r11.desmontaTexto("11" + QString(124, QLatin1Char(' ')));
    // The key goes into the INSERT text without quotes, so anything but a number would become part
    // of the statement. It is refused while the text is built, and the message shows the lines
    // finished up to that point.
    r11.codigo = QStringLiteral("1 OR 1=1");
    EXPECT_EQ(Falha([&] { r11.PassaParaTabela(QStringLiteral("3"), lista); }),
              "erro comando na tabela TIPO11\n\nINSERT INTO TIPO11\n ( \ncodigo, \ncodtipo10, \ntipo, \nlogradouro, \n"
              "numero, \ncomplemento, \nbairro, \ncep, \ncontato, \nFoneContato \n) VALUES ( \n\n\n"
              "chave inválida na coluna codigo: '1 OR 1=1'");
    EXPECT_THROW(r11.ValoresParaTabela(QStringLiteral("3")), std::exception);

    // No key: a value line that is only ", ", which the database refuses;
    // the typed form refuses it before.
    r11.codigo.clear();
    // An empty key, unlike an invalid one, raises nothing here. The failure comes when the
    // statement is run.
    r11.PassaParaTabela(QStringLiteral("3"), lista);
    EXPECT_TRUE(lista.last().startsWith(", \n3, \n")) << lista.last().toStdString();
    EXPECT_THROW(exec(lista.join(QLatin1Char('\n'))), fb::Error);
    EXPECT_EQ(Falha([&] { r11.ValoresParaTabela(QStringLiteral("3")); }),
              "erro comando na tabela TIPO11, coluna codigo: chave vazia na coluna codigo");
    // Ends the transaction in which the refused statement ran, so the counts below see committed
    // rows and nothing else.
    db->DefaultTransaction().Rollback();
    EXPECT_EQ(Contagem("TIPO10"), 0);
    EXPECT_EQ(Contagem("TIPO11"), 0);
}

TEST_F(SintegraStore, StoredRowsReadBackIntoRecordsGiveTheLinesAgain) {
    BREVANTON_REQUIRE_CORPUS("sintegra");
    TSintegraReg10 r10;
    r10.desmontaTexto(Linha03);
    QStringList lista;
    r10.PassaParaTabela(lista, 1);
    exec(lista.join(QLatin1Char('\n')));
    const QString linha11 = DuasLinhas(QStringLiteral("01_SINTEGRA.TXT")).value(1);
    TSintegraReg11 r11;
    r11.desmontaTexto(linha11);
    r11.codigo = QStringLiteral("1");
    r11.PassaParaTabela(QStringLiteral("1"), lista);
    exec(lista.join(QLatin1Char('\n')));

    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    fb::Query q(*db);
    // CODIGO is left out because it is not part of the line. Each table holds one row here, so no
    // WHERE is needed.
    q.setSql("SELECT TIPO, CNPJ, INSCESTADUAL, NOME, MUNICIPIO, UF, FAX, DATAINICIAL, DATAFINAL, CODESTRUTURA, "
             "CODNATUREZA, CODFINALIDADE FROM TIPO10");
    q.Open();
    TSintegraReg10 lido10;
    lido10.PreencheDoDataSet(q);
    // The full line must come back, so the trimmed values have to be padded to their widths again
    // and the dates turned back to year first: 07/11/2011 to 20111107.
    EXPECT_EQ(lido10.MontaRegistro(), Linha03);
    q.Close();
    q.setSql("SELECT TIPO, LOGRADOURO, NUMERO, COMPLEMENTO, BAIRRO, CEP, CONTATO, FONECONTATO FROM TIPO11");
    q.Open();
    TSintegraReg11 lido11;
    lido11.PreencheDoDataSet(q);
    EXPECT_EQ(lido11.MontaRegistro(), linha11);
    EXPECT_TRUE(dialogos.shown().isEmpty());

    // A dataset that writes CNPJ and registration with their punctuation:
    // both are reduced to their digits, the other columns are taken as they are.
    q.Close();
    // RDB$DATABASE has exactly one row, so this gives a single made-up record without storing one.
    q.setSql("SELECT '10' AS tipo, '70.220.389/0001-66' AS cnpj, '019.466.846' AS InscEstadual, 'A' AS nome, "
             "'B' AS municipio, 'PE' AS uf, '81-3621' AS fax, CAST('2011-11-07' AS DATE) AS dataInicial, "
             "CAST(NULL AS DATE) AS dataFinal, '3' AS codEstrutura, '3' AS codNatureza, '1' AS codFinalidade "
             "FROM RDB$DATABASE");
    q.Open();
    // lido10 still holds the values of the earlier reading, so each field checked below also shows
    // that the old value was replaced.
    lido10.PreencheDoDataSet(q);
    EXPECT_EQ(lido10.Campo(1).Valor(), "70220389000166");
    EXPECT_EQ(lido10.Campo(2).Valor(), "019466846");
    EXPECT_EQ(lido10.Campo(6).Valor(), "81-3621");
    EXPECT_EQ(lido10.Campo(7).Valor(), "07/11/2011");
    // The end date was 08/11/2011 after the first reading. A NULL column has to clear it and not
    // leave it standing.
    EXPECT_EQ(lido10.Campo(8).Valor(), "");
}
