// The store's queries on notes, parties and items, and the small records
// that carry a choice of taxpayer and month and one party of a note. Every
// store is a database file of its own in a temporary folder.

#include "XmlQueriesFixture.h"

#include "records/Geralbrevanton.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/RegistrosArmazemXml.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace xmlteste;

namespace {

// ================================================================ records

TEST(XmlChoiceRecord, MonthChoiceGivesItsFirstAndLastDay) {
    // The first day takes the month as written, so "4" gives 01/4/2013, while the last day follows
    // the calendar and has a two-digit month: 30/04/2013. February ends on 29 in 2012 and on 28 in
    // 2011.
    struct Caso {
        const char* mes;
        const char* ano;
        const char* inicial;
        const char* final;
    } casos[] = {
        {"02", "2012", "01/02/2012", "29/02/2012"},
        {"02", "2011", "01/02/2011", "28/02/2011"},
        {"12", "2013", "01/12/2013", "31/12/2013"},
        {"4", "2013", "01/4/2013", "30/04/2013"},
    };
    for (const Caso& c : casos) {
        TSelContribPer2 s;
        s.DefinePeriodo(QLatin1String(c.mes), QLatin1String(c.ano));
        EXPECT_EQ(s.DataInicial, QLatin1String(c.inicial)) << c.mes << "/" << c.ano;
        EXPECT_EQ(s.DataFinal, QLatin1String(c.final)) << c.mes << "/" << c.ano;
    }
}

TEST(XmlChoiceRecord, CopiesAreIndependentAndClearingEmptiesEverything) {
    testsupport::ProgramFolder programa;
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo(dialogos);
    TSelContribPer2 s;
    EXPECT_FALSE(s.Selecionado());
    s.Mostra();  // unchosen: three empty lines
    s.CnpjCpf = ALFA;
    s.DefinePeriodo(QStringLiteral("03"), QStringLiteral("2012"));
    s.Escolhido = true;
    s.Numero = 4;
    // Copy constructor and assignment are both tried, and the source is cleared only afterwards: a
    // copy that shared its texts with s would lose them with Limpa.
    TSelContribPer2 copia(s);
    TSelContribPer2 atribuida;
    atribuida = s;
    s.Limpa();
    s.Mostra();
    for (const TSelContribPer2* c : {&copia, &atribuida}) {
        EXPECT_TRUE(c->Selecionado());
        EXPECT_EQ(c->CnpjCpf, ALFA);
        EXPECT_EQ(c->DataFinal, QStringLiteral("31/03/2012"));
        EXPECT_EQ(c->Numero, 4);
    }
    EXPECT_FALSE(s.Selecionado());
    EXPECT_EQ(s.Numero, 0);
    copia.Mostra();
    // Three calls of Mostra, in order: the unchosen record, the cleared one and the copy. The
    // first two give nothing but the two line breaks; the copy shows document, first day and last
    // day.
    EXPECT_EQ(dialogos.messages(),
              (QStringList{"\n\n", "\n\n", ALFA + QStringLiteral("\n01/03/2012\n31/03/2012")}));
}

TEST(XmlPartyRecord, DocumentNumberAndRegistrationDigits) {
    // documento is the CNPJ unless that is an empty text; two spaces are not empty and so win over
    // the CPF. digitos keeps the digits of the registration with their leading zeros, so "001/234
    // 5" gives "0012345", and is "0" when there are none, as for ISENTO.
    struct Caso {
        const char* cnpj;
        const char* cpf;
        const char* ie;
        const char* documento;
        const char* digitos;
    } casos[] = {
        {"", "12345678909", "12.345.678-9", "12345678909", "123456789"},
        {"11222333000181", "12345678909", "ISENTO", "11222333000181", "0"},
        {"", "", "", "", "0"},
        {"  ", "12345678909", "0", "  ", "0"},
        {"11222333000181", "", "001/234 5", "11222333000181", "0012345"},
    };
    for (const Caso& c : casos) {
        TInfEmitDest2 p;
        p.Cnpj = QLatin1String(c.cnpj);
        p.Cpf = QLatin1String(c.cpf);
        p.Ie = QLatin1String(c.ie);
        EXPECT_EQ(p.CnpjOuCpf(), QLatin1String(c.documento)) << c.cnpj << "/" << c.cpf;
        EXPECT_EQ(p.InscEstadualSoDigitos(), QLatin1String(c.digitos)) << c.ie;
    }
}

// ============================================================ note lists

class XmlNoteLists : public ::testing::Test {
protected:
    // Only the notes are written: batch, file and item rows are left to the tests and the derived
    // fixture that need them.
    void SetUp() override {
        ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
        GravaNotas(*a.xml);
    }
    Armazem a;
};

TEST_F(XmlNoteLists, ExitsAndEntriesOfTheCompanyByYear) {
    Tdmxmlfb2& x = *a.xml;
    // The CNPJ may come without its leading zeros: 12345000199 has 11 digits and is matched as the
    // stored 14, 00012345000199. An empty year or CNPJ drops that condition. Note 7 has no date,
    // so asking for 2012 leaves it out even where no company is given.
    struct Caso {
        bool entradas;
        const char* cnpj;
        const char* ano;
        QStringList notas;
    } casos[] = {
        // The sale to a consumer (3) is an exit; the purchase from a producer
        // (4) and the company's own entry note (5) are entries.
        {false, "12345000199", "2012", {"1", "3"}},
        {false, "00012345000199", "", {"6", "1", "3"}},
        {true, "12345000199", "2012", {"2", "4", "5"}},
        {true, "00012345000199", "2011", {}},
        // Neither year nor company: every note, the one without date first.
        {false, "", "", {"7", "6", "1", "2", "3", "4", "5"}},
        {true, "", "2012", {"1", "2", "3", "4", "5"}},
    };
    for (const Caso& c : casos) {
        const QString cnpj = QLatin1String(c.cnpj), ano = QLatin1String(c.ano);
        // The empty third text leaves the order to the list, by date and then note code, hence
        // note 6 of December 2011 before note 1.
        ui::DataSource* ds = c.entradas ? x.CsNotasEntradas(cnpj, ano, {}) : x.CsNotasSaidas(cnpj, ano, {});
        EXPECT_EQ(Colunas(x, ds, {"CODIGONFE"}), c.notas) << (c.entradas ? "entradas " : "saidas ") << c.cnpj << " " << c.ano;
    }
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

TEST_F(XmlNoteLists, EntryListShowsItsStatementAndTellsTheNoteType) {
    Tdmxmlfb2& x = *a.xml;
    // The entry list sends its statement to the same recorder as the error windows, so earlier
    // entries are dropped to make this one the first.
    a.erros.clear();
    // TAM_CNPJ is the length of the emitter's CNPJ: 14 for notes 5 and 2, empty for note 4, whose
    // emitter has just a CPF. TIPO_NF follows TPNF alone, so notes 4 and 2 are exits of their
    // emitters though entries of the company.
    EXPECT_EQ(Colunas(x, x.CsNotasEntradas(QStringLiteral("12345000199"), QStringLiteral("2012"), QStringLiteral("NNF DESC")),
                      {"CODIGONFE", "TIPO_NF", "TAM_CNPJ"}),
              (QStringList{"5|ENTRADA_EMIT|14", "4|SAIDA_EMIT|", "2|SAIDA_EMIT|14"}));
    ASSERT_EQ(a.erros.size(), 1);
    EXPECT_EQ(a.erros[0].first, QStringLiteral("COMANDO SQL "));
    const QStringList& l = a.erros[0].second;
    EXPECT_EQ(l.first(), QStringLiteral("SELECT "));
    // Reads the line right after "TPNF,". Were that line missing, indexOf would give -1 and at(0)
    // the "SELECT " line, so the check would fail without reading outside the list.
    EXPECT_EQ(l.at(l.indexOf(QStringLiteral("TPNF,")) + 1),
              QStringLiteral("IIF( COALESCE( TPNF, 0 ) = 0, 'ENTRADA_EMIT', 'SAIDA_EMIT' ) TIPO_NF,"));
    EXPECT_FALSE(l.contains(QStringLiteral("CHAVE_XML,")));
    // The condition stands just before the order. COALESCE is what keeps note 4: its emitter's
    // CNPJ is null, and null <> '00012345000199' is neither true nor false, so the row would drop
    // out. The second half takes the company's own entry notes, such as 5.
    EXPECT_EQ(l.at(l.size() - 2),
              QStringLiteral("WHERE EXTRACT( YEAR FROM DEMI ) = 2012 AND ( ( TPNF = '1' AND COALESCE( EMIT_CNPJ, '' ) <> "
                             "'00012345000199' ) OR ( TPNF = '0' AND EMIT_CNPJ = '00012345000199' ) )"));
    EXPECT_EQ(l.last(), QStringLiteral("ORDER BY NNF DESC"));
    // The exit list shows nothing when it opens.
    x.FechaQueryGenerico(x.CsNotasSaidas(ALFA, {}, {}));
    EXPECT_EQ(a.erros.size(), 1);
}

TEST_F(XmlNoteLists, MonthlyTotalsAndTheNotesOfOneMonth) {
    Tdmxmlfb2& x = *a.xml;
    const QString arquivo = QDir(Geralbrevanton::PastaTextosSql()).filePath(QStringLiteral("CsTotaisMensaisNotas.txt"));
    // Removed beforehand, so that finding the file after the query proves this call wrote it.
    QFile::remove(arquivo);
    // Undated notes form a row of their own, with empty year and month, and it comes first.
    // February 2012 adds notes 3, 4 and 5: 25.50 + 60 + 10 = 95.50, read as text with a decimal
    // comma.
    EXPECT_EQ(Colunas(x, x.CsTotaisMensaisNotas(QStringLiteral("ano, mes")), {"ANO", "MES", "QTE", "TOT_VNF"}),
              (QStringList{"||1|5", "2011|12|1|7", "2012|1|2|140", "2012|2|3|95,5"}));
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(Colunas(x, x.CsNotasDoMes(QStringLiteral("2012"), QStringLiteral("2"), QStringLiteral("NNF")),
                      {"ANO", "MES", "NNF", "EMIT_CNPJ", "TOT_VNF"}),
              (QStringList{"2012|2|103|00012345000199|25,5", "2012|2|104||60", "2012|2|105|00012345000199|10"}));
    // The row of the notes without date leads to them.
    EXPECT_EQ(Colunas(x, x.CsNotasDoMes({}, {}, {}), {"NNF", "DEMI"}), QStringList{"107|"});
    EXPECT_EQ(Colunas(x, x.CsNotasTodas2(QStringLiteral("NNF DESC")), {"NNF"}).first(), QStringLiteral("107"));
    EXPECT_EQ(Colunas(x, x.CsNotasTodas({}), {"NNF"}).size(), 7);
    EXPECT_EQ(Colunas(x, x.CsNotasDaSeqNota({}, QStringLiteral("4"), {}), {"NNF", "EMIT_CPF"}), QStringList{"104|98765432100"});
    // Empty first and second texts narrow nothing, and seven rows come for the seven notes, even
    // though this fixture stores no items.
    EXPECT_EQ(Colunas(x, x.CsProdsDaSeqNota({}, {}, QStringLiteral("CODIGONFE")), {"CODIGONFE"}).size(), 7);
    EXPECT_EQ(Colunas(x, x.AbreCabNota(QStringLiteral("3")), {"NNF", "EMIT_XNOME", "DEST_CPF", "DEST_XNOME"}),
              QStringList{"103|ALFA LTDA|12345678909|CONSUMIDOR"});
    EXPECT_EQ(Colunas(x, x.AbreTotaisNota(QStringLiteral("3")), {"VNF"}), QStringList{"25,5"});
    // A note that does not exist gives an open but empty list, which still has to be closed.
    EXPECT_EQ(Colunas(x, x.AbreTotaisNota(QStringLiteral("99")), {"VNF"}), QStringList());
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

TEST_F(XmlNoteLists, PurchasesAgainstSalesPerMonth) {
    // SALDO is exits less entries: 100 - 40 = 60 in January and 25.50 - 70 = -44.50 in February
    // 2012. A month with only one side counts the other as 0, as December 2011 does.
    Tdmxmlfb2& x = *a.xml;
    // Entries: 2 (40) and 7 (5, no date) in January and none; 4 (60) and 5
    // (10) in February. Exits: 6 (7) in December 2011, 1 (100) in January,
    // 3 (25.50) in February.
    EXPECT_EQ(Colunas(x, x.CsComparativoComprasVendas(QStringLiteral("12345000199")),
                      {"ANO", "MES", "TOT_ENTRADAS", "TOT_SAIDAS", "SALDO"}),
              (QStringList{"||5|0|-5", "2011|12|0|7|7", "2012|1|40|100|60", "2012|2|70|25,5|-44,5"}));
    EXPECT_EQ(Colunas(x, x.CsComprasVendasMes(ALFA, QStringLiteral("2012")), {"MES", "TOTAL_ENTRADAS", "TOTAL_SAIDAS"}),
              (QStringList{"1|40|100", "2|70|25,5"}));
    EXPECT_EQ(Colunas(x, x.CsComprasMes(ALFA, QStringLiteral("2012")), {"ANO", "MES", "TOTAL"}),
              (QStringList{"2012|1|40", "2012|2|70"}));
    // Note 6 counts as a sale of ALFA although BETA issued it: it is BETA's own entry note, with
    // ALFA on the other side.
    EXPECT_EQ(Colunas(x, x.CsVendasMes(ALFA, QStringLiteral("2011")), {"ANO", "MES", "TOTAL"}), QStringList{"2011|12|7"});
    // A company is required here; the note lists take an empty one as every company.
    EXPECT_THROW(x.CsComparativoComprasVendas({}), consulta::ErroConsulta);
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

// ================================================================ parties

TEST_F(XmlNoteLists, EveryPartyWithItsCountsAsEmitterAndRecipient) {
    // ALFA emits notes 1, 3 and 5 and receives 2, 4, 6 and 7, hence 3 and 4. A party that does not
    // stand on one side has an empty count there, not 0, as the consumer and the producer show.
    // The texts are sorted because no order is asked for.
    Tdmxmlfb2& x = *a.xml;
    QStringList partes = Colunas(x, x.AbreEmpXmlAgrupadas(), {"CNPJ_CPF", "NOME", "EMIT", "DEST"});
    partes.sort();
    EXPECT_EQ(partes,
              (QStringList{"00012345000199|ALFA LTDA|3|4", "12345678909|CONSUMIDOR||1", "22333444000155|BETA SA|3|2",
                           "98765432100|PRODUTOR|1|"}));
}

TEST(XmlParties, EmptyStoreHasNoPartiesNorCodeAndAMonthCountsByItsEntryDate) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados());
    Tdmxmlfb2& x = *a.xml;
    EXPECT_EQ(Colunas(x, x.CsCnpjCpfEmitDest(), {"CNPJ_CPF"}), QStringList());
    EXPECT_EQ(x.MaxCodigoNfeXml(), 0);
    // Emitted on 30/06 and entered on 02/07: July. Emitted on 15/06
    // without entry date: June.
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI, DSAIENT) VALUES (1, 1, '2012-06-30', '2012-07-02')"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, DEMI) VALUES (2, 1, '2012-06-15')"));
    // The same CPF receives note 1 and emits note 2, so one list has to gather both roles, each in
    // its own column.
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X014_DEST (CODIGONFE, CPF) VALUES (1, '12345678909')"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X010_EMIT (CODIGONFE, CPF) VALUES (2, '12345678909')"));
    QStringList meses = Colunas(x, x.CsPeriodosXmlCnpj_Cpf(CONSUMIDOR, {}), {"ANO", "MES", "QUANT", "CPF_EMIT", "CPF_DEST"});
    meses.sort();
    EXPECT_EQ(meses, (QStringList{"2012|6|1|12345678909|", "2012|7|1||12345678909"}));
}

TEST_F(XmlNoteLists, EmitterAndRecipientOfANoteAsRecords) {
    Tdmxmlfb2& x = *a.xml;
    // The town has an accent and outer spaces, which must come back untouched, and the null e-mail
    // must become an empty text.
    x.EnviaComandoTexto(QStringLiteral("UPDATE X014_DEST SET IE = '12.345.678-9', XMUN = ' Ilhéus ', EMAIL = NULL "
                                       "WHERE CODIGONFE = 1"));
    const TInfEmitDest2 dest = x.XmlObtemDadosDestinatario(QStringLiteral("1"));
    EXPECT_TRUE(dest.Ok);
    EXPECT_EQ(dest.CodigoNfe, QStringLiteral("1"));
    EXPECT_EQ(dest.CnpjOuCpf(), BETA);
    EXPECT_EQ(dest.XNome, QStringLiteral("BETA SA"));
    EXPECT_EQ(dest.XMun, QStringLiteral(" Ilhéus "));
    EXPECT_EQ(dest.Email, QString());
    EXPECT_EQ(dest.InscEstadualSoDigitos(), QStringLiteral("123456789"));
    // Both emitter lookups are given note 4, whose emitter has a null CNPJ: the record's Cnpj is
    // empty and CnpjOuCpf() moves on to the CPF.
    for (const TInfEmitDest2& emitente : {x.XmlObtemDadosEmitente(QStringLiteral("4")),
                                      x.XmlObtemDadosEmitenteNfEntrada(QStringLiteral("4"))}) {
        EXPECT_TRUE(emitente.Ok);
        EXPECT_EQ(emitente.Cnpj, QString());
        EXPECT_EQ(emitente.CnpjOuCpf(), PRODUTOR);
    }
    // A copy keeps its texts when the source is cleared.
    TInfEmitDest2 fonte = x.XmlObtemDadosEmitente(QStringLiteral("1"));
    TInfEmitDest2 copia(fonte);
    fonte.Limpa();
    EXPECT_FALSE(fonte.Ok);
    EXPECT_EQ(fonte.XNome, QString());
    EXPECT_TRUE(copia.Ok);
    EXPECT_EQ(copia.XNome, QStringLiteral("ALFA LTDA"));
    // A note without the row: the empty record, and the pair is back.
    const TInfEmitDest2 nenhum = x.XmlObtemDadosEmitente(QStringLiteral("99"));
    // Ok is how a caller tells a missing row from a party with empty fields, as nothing is raised.
    EXPECT_FALSE(nenhum.Ok);
    EXPECT_EQ(nenhum.CodigoNfe, QString());
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

TEST_F(XmlNoteLists, LookUpsByEmitterNumberAndCode) {
    Tdmxmlfb2& x = *a.xml;
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X331_INFCPL (CODIGONFE, INFCPL) VALUES (2, 'PEDIDO 55')"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X304_ISSQNTOT (CODIGONFE, VSERV, VISS) VALUES (2, 300, 15)"));
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ) VALUES (2, 1, '/lote/', 'b.xml')"));
    // The answer is the note's code, found by emitter and number together: 102 is BETA's, note 2.
    // Number 101 belongs to ALFA, so BETA with 101 gives 0, which stands for not found.
    EXPECT_EQ(x.LocalizaNotaEntXmlPeloNumero(BETA, QStringLiteral("102")), 2);
    EXPECT_EQ(x.LocalizaNotaEntXmlPeloNumero(BETA, QStringLiteral("101")), 0);
    // The quotes are part of the CNPJ text, which matches no emitter; read as SQL, the OR could
    // bring in notes of other emitters.
    EXPECT_EQ(x.LocalizaNotaEntXmlPeloNumero(QStringLiteral("x' OR '1' = '1"), QStringLiteral("102")), 0);
    EXPECT_EQ(Colunas(x, x.CsNota(QStringLiteral("2")), {"SEQNOTA", "NNF"}), QStringList{"2|102"});
    // Values the test did not store, RETTRIB_VRETPIS and INFADFISCO, come out empty and do not
    // keep the note from being listed.
    EXPECT_EQ(Colunas(x, x.CsNotasIssqn(QStringLiteral("0"), QStringLiteral("2")),
                      {"SEQNOTA", "ISSQNTOT_VSERV", "ISSQNTOT_VISS", "RETTRIB_VRETPIS", "INFADFISCO", "INFCPL"}),
              QStringList{"2|300|15|||PEDIDO 55"});
    EXPECT_EQ(Colunas(x, x.CsNotasXmlCnpj_Cpf(CONSUMIDOR, {}), {"SEQNOTA", "DEST_CPF", "ICMSTOT_VNF"}),
              QStringList{"3|12345678909|25,5"});
    // BETA is found on either side: emitter of 2, 6 and 7, recipient of 1 and 5.
    EXPECT_EQ(Colunas(x, x.CsNotasXmlCnpj_Cpf(BETA, QStringLiteral("SEQNOTA DESC")), {"SEQNOTA"}),
              (QStringList{"7", "6", "5", "2", "1"}));
    EXPECT_EQ(QDir::fromNativeSeparators(x.NomeArqXmlPelaSeqNota(QStringLiteral("2"))), QStringLiteral("/lote/b.xml"));
    EXPECT_EQ(x.NomeArqXmlPelaSeqNota(QStringLiteral("3")), QString());
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

// A note's file looked up by its number, where the store wrote "?" for the
// characters of the folder and the name it could not hold: each number gets
// the file that holds its own key, among two that match the stored path.
TEST_F(XmlNoteLists, FileOfANoteByNumberIsFoundAgainFromAPathStoredWithQuestionMarks) {
    Tdmxmlfb2& x = *a.xml;
    const QString chaveA = QStringLiteral("35230111222333000181550010000000011000000010");
    const QString chaveB = QStringLiteral("35230111222333000181550010000000021000000020");
    // The last two characters each become one "?" in the stored folder "nfe ? ?", although the
    // emoji takes two UTF-16 units in a QString; matching therefore has to go by character, not by
    // unit.
    const QString pastaNotas = a.pasta.file(QString::fromUtf8("nfe Ω 😀"));
    ASSERT_TRUE(QDir().mkpath(pastaNotas));
    // Both names are stored as "nota ?.xml", so the path alone cannot tell the two files apart;
    // the key inside them has to.
    const QString arqA = pastaNotas + QString::fromUtf8("/nota Ω.xml"), arqB = pastaNotas + QString::fromUtf8("/nota Ж.xml");
    // The QFile closes at the end of each turn, so both files are fully written before the store
    // looks for them. Only the Id attribute carries the key.
    for (const auto& [arquivo, chave] : {std::pair{arqA, chaveA}, std::pair{arqB, chaveB}}) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe") + chave +
                 QStringLiteral("\"/></NFe></nfeProc>"))
                    .toUtf8());
    }
    const QString gravada = a.pasta.file(QStringLiteral("nfe ? ?")) + QLatin1Char('/');
    // Codes and files are crossed, 2 with the second file and 3 with the first, so that taking the
    // first match in the folder cannot satisfy both.
    for (const auto& [codigo, chave] : {std::pair{2, chaveB}, std::pair{3, chaveA}})
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID, PATHARQ, NOMEARQ) "
                                           "VALUES (%1, 1, 'NFe%2', '%3', 'nota ?.xml')")
                                .arg(codigo)
                                .arg(chave, gravada));
    // A row whose key no file holds keeps naming the stored path.
    x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID, PATHARQ, NOMEARQ) "
                                       "VALUES (4, 1, 'NFe9', '%1', 'nota ?.xml')")
                            .arg(gravada));
    const struct {
        const char* codigo;
        QString arquivo;
    } casos[] = {{"2", arqB}, {"3", arqA}, {"4", gravada + QStringLiteral("nota ?.xml")}};
    // Two ways to ask for the same file must agree in each case, including the fallback to the
    // stored path for note 4.
    for (const auto& c : casos) {
        EXPECT_EQ(QDir::fromNativeSeparators(x.NomeArqXmlPelaSeqNota(QLatin1String(c.codigo))), c.arquivo) << c.codigo;
        EXPECT_EQ(QDir::fromNativeSeparators(x.PathArqXmlPeloCodigo(QLatin1String(c.codigo))), c.arquivo) << c.codigo;
    }
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

// ================================================================== items

class XmlItems : public XmlNoteLists {
protected:
    void SetUp() override {
        XmlNoteLists::SetUp();
        Tdmxmlfb2& x = *a.xml;
        // Item keys (CODIGO) differ from the item numbers (NITEM, IDDET).
        for (const char* linha : {
                 "(101, 1, 12345000199, 1, 1, 'A1', 'PARAFUSO', 'UN', '73181500', '2012-01-10')",
                 "(102, 1, 12345000199, 2, 2, 'A2', 'CAIXA D''AGUA', 'UN', '39251000', '2012-01-10')",
                 "(103, 2, 22333444000155, 1, 1, 'B1', 'CAIXA D''AGUA', 'PC', '39251000', '2012-01-15')",
                 "(104, 5, 12345000199, 1, 1, 'A1', 'PARAFUSO', 'UN', '73181500', '2012-02-25')",
                 "(105, 2, 22333444000155, 2, 2, 'B2', 'ARRUELA', 'KG', '73182200', '2012-01-15')",
             })
            x.EnviaComandoTexto(QStringLiteral("INSERT INTO X111_PROD (CODIGO, CODIGONFE, EMIT_CNPJ_CPF, IDDET, NITEM, CPROD, "
                                               "XPROD, UCOM, NCM, DATAEMI) VALUES ") + QLatin1String(linha));
        // CODIGOITEM holds the item's key, 102, and IDDET its number in the note, 2. The two
        // differ so that a join by the wrong one would show.
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (1, 102, 2, '00')"));
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (2, 103, 1, '60')"));
        // An ICMS row whose item is missing.
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X150_DET_ICMS (CODIGONFE, CODIGOITEM, IDDET, CST) VALUES (2, 999, 3, '40')"));
        // A declaration of note 1's second item.
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X112_PROD_DI (CODIGO, CODIGONFE, CODIGOPROD, NDI) VALUES (1, 1, 2, 'DI-77')"));
        x.EnviaComandoTexto(QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, PATHARQ, NOMEARQ) VALUES (1, 1, '/l/', 'a.xml')"));
    }
};

TEST_F(XmlItems, IcmsRowsAndDeclarationsMeetTheirOwnItems) {
    Tdmxmlfb2& x = *a.xml;
    // The ICMS rows lead and the items join them by key: 999 has no item, yet its row stays, with
    // empty item columns.
    EXPECT_EQ(Colunas(x, x.CsProdsIcmsTodos(QStringLiteral("CODIGOITEM")), {"CODIGOITEM", "CODIGO", "XPROD", "NITEM", "CST"}),
              (QStringList{"102|102|CAIXA D'AGUA|2|00", "103|103|CAIXA D'AGUA|1|60", "999||||40"}));
    // The declaration names its item by note and number: note 1 with CODIGOPROD 2 is item A2,
    // whose key is 102. NNF and NOMEARQ come from the same note's identification and file rows.
    EXPECT_EQ(Colunas(x, x.XmlCsProdDi({}), {"NDI", "CODIGOPROD", "NITEM", "CPROD", "NNF", "NOMEARQ"}),
              QStringList{"DI-77|2|2|A2|101|a.xml"});
}

TEST_F(XmlItems, ItemsOfExitTypeNotesByPeriodAndEmitter) {
    Tdmxmlfb2& x = *a.xml;
    // Dates are written day first, and either end may be left empty: up to 12/01/2012 keeps note 1
    // of 10/01, from 11/01/2012 on keeps note 2 of 15/01.
    struct Caso {
        const char* cnpj;
        const char* inicial;
        const char* final;
        QStringList itens;
    } casos[] = {
        // Note 5 is an entry note: its item never comes.
        {"", "", "", {"101", "102", "103", "105"}},
        {"", "", "12/01/2012", {"101", "102"}},
        {"", "11/01/2012", "31/12/2012", {"103", "105"}},
        {"22333444000155", "", "", {"103", "105"}},
    };
    // The order stands between the two dates in this call, so the end date is the fourth text.
    for (const Caso& c : casos)
        EXPECT_EQ(Colunas(x, x.AbreXmlItensEntPeriodo(QLatin1String(c.cnpj), QLatin1String(c.inicial), QStringLiteral("A.CODIGO"),
                                                     QLatin1String(c.final)),
                          {"CODIGO"}),
                  c.itens)
            << c.cnpj << " " << c.inicial << " " << c.final;
    EXPECT_EQ(Colunas(x, x.AbreXmlItensEntPeriodo({}, {}, QStringLiteral("CODIGO DESC"), {}), {"CODIGO", "CODNFE_EM_IDE", "XNOME"}).first(),
              QStringLiteral("105|2|BETA SA"));
}

TEST_F(XmlItems, OneItemDescriptionsCountsAndProductsOfAnEmitter) {
    Tdmxmlfb2& x = *a.xml;
    EXPECT_EQ(Colunas(x, x.AbreItemNfe(QStringLiteral("2"), QStringLiteral("101"), QStringLiteral("2")), {"CODIGO", "XPROD", "XNOME"}),
              QStringList{"105|ARRUELA|BETA SA"});
    EXPECT_EQ(Colunas(x, x.CsItensDaNota(QStringLiteral("2"), {}, QStringLiteral("9")), {"CODIGO"}), QStringList());
    EXPECT_EQ(Colunas(x, x.XmlCsProds(QStringLiteral("CAIXA D'AGUA"), QStringLiteral("CODIGO")), {"CODIGO"}),
              (QStringList{"102", "103"}));
    // Five items but three descriptions: a text comes once however many items repeat it.
    QStringList descricoes = Colunas(x, x.XmlCsProdsAgrup({}), {"XPROD"});
    descricoes.sort();
    EXPECT_EQ(descricoes, (QStringList{"ARRUELA", "CAIXA D'AGUA", "PARAFUSO"}));
    // Notes without items stay in the list with a count of 0; just 1, 2 and 5 have any.
    EXPECT_EQ(Colunas(x, x.CsTotalItensPorNota({}, {}), {"SEQNOTA", "CODIMPORTACAO", "NNF", "EMIT_XNOME", "QTE_ITENS"}),
              (QStringList{"1|1|101|ALFA LTDA|2", "2|1|102|BETA SA|2", "3|2|103|ALFA LTDA|0", "4|1|104|PRODUTOR|0",
                           "5|2|105|ALFA LTDA|1", "6|2|106|BETA SA|0", "7|2|107|BETA SA|0"}));
    // PARAFUSO counts 2 because note 5 is included: unlike the list by period, this one does not
    // leave out entry notes.
    EXPECT_EQ(Colunas(x, x.CsProdsDoEmitente(QStringLiteral("00012345000199"), {}), {"CPROD", "XPROD", "NCM", "QTE"}),
              (QStringList{"A1|PARAFUSO|73181500|2", "A2|CAIXA D'AGUA|39251000|1"}));
    EXPECT_EQ(Colunas(x, x.CsProdsTodos(QStringLiteral("CODIGO")), {"CODIGO"}).size(), 5);
    EXPECT_EQ(x.pool().Ocupados(), 0);
}

}  // namespace
