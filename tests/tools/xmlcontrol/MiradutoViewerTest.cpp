// The stored XML viewer and the four grouped views of the register.

#include "MiradutoFixture.h"

#include "fb/Query.h"
#include "tools/xmlcontrol/TFrExibeNfe.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace miradutoteste;

namespace {

// An opened database with the data module over it, published through the global
// miraduto::dmarquivos. The order of the members matters: m is declared after p and so is
// destroyed first, while the database it was built on still exists.
struct Visor {
    Visor() {
        p.db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*p.db);
        miraduto::dmarquivos = m.get();
    }
    // Cleared before m is destroyed, so the global is not left pointing at a module that is gone.
    ~Visor() { miraduto::dmarquivos = nullptr; }
    // Stores one row dated 25/04/2013 and commits it. The CNPJs enter the SQL unquoted, as
    // numbers, so leading zeros do not survive; the XML goes in as a blob parameter, since it may
    // hold bytes of any encoding.
    void Grava(const QString& chave, const char* emitente, const char* dest, const QByteArray& texto) {
        fb::Query ins(p.db->db, &p.db->tr);
        ins.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                  "MES_EMISSAO, TEXTO, CHAVE2) VALUES ('") +
                   chave + QStringLiteral("', ") + QLatin1String(emitente) + QStringLiteral(", ") + QLatin1String(dest) +
                   QStringLiteral(", '2013-04-25', 2013, 4, :TEXTO, 'NFe") + chave + QStringLiteral("')"));
        ins.ParamByName(QStringLiteral("TEXTO")).setAsBlob(texto);
        ins.ExecSQL();
        p.db->CommitRetaining();
    }
    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
};

// The order of the labels is the order of the expected lists in the tests: three of the issuer,
// three of the recipient, then date, number and the rest, 15 in all.
QStringList Rotulos(const miraduto::TFrExibeNfe& w) {
    QStringList r;
    for (const QLabel* l : {w.LbCnpjEmit, w.LbNomeEmit, w.LbMunicipioEmit, w.LbCnpjDest, w.LbNomeDest,
                            w.LbMunicipioDest, w.LbDataEmissao, w.LbNumero, w.LbTipoNota, w.LbFinalidade, w.LbVersao,
                            w.LbAno, w.LbMes, w.LbChave, w.LbChave2})
        r << l->text();
    return r;
}

// Walks the grid's dataset to its end and leaves it there. A grid with no open dataset gives an
// empty list, just as one without rows does.
QStringList Linhas(ui::DBGrid* g) {
    QStringList r;
    fb::Query* q = g->DataSet();
    if (!q || !q->Active()) return r;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList l;
        for (int i = 0; i < q->FieldCount(); ++i) l << std::as_const(*q).Fields(i).AsString();
        r << l.join(QLatin1Char('|'));
    }
    return r;
}

}  // namespace

TEST(MiradutoViewer, ShowsAStoredRowAMissingOneAndATextAlone) {
    Visor v;
    v.Grava(QStringLiteral("K1"), "00012345000199", "98765432000155",
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc>a\xc3\xa7\xc3\xa3o</nfeProc>"));
    miraduto::TFrExibeNfe w;
    int armazem = 0, mostrada = 0;
    // Both hooks only count: MostraModal stands where the window would be shown, so the test does
    // not wait for a user to close it.
    w.AbreArmazem = [&] { ++armazem; };
    w.MostraModal = [&] { ++mostrada; };

    w.ExibeChave(QStringLiteral("K1"));
    EXPECT_EQ(Rotulos(w), (QStringList{"12345000199", "", "", "98765432000155", "", "", "25/04/2013", "", "", "", "",
                                       "2013", "4", "K1", "NFeK1"}))
        << "a CNPJ with leading zeros is a number";
    EXPECT_EQ(w.Memo1->toPlainText(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc>ação</nfeProc>"));
    EXPECT_EQ(armazem, 1);
    EXPECT_EQ(mostrada, 1);

    w.Execute(QStringLiteral("NAO GRAVADA"));
    // For a key not stored, the date label shows day zero of the Delphi calendar, 30/12/1899, and
    // year and month show 0, while the CNPJs and keys stay empty.
    EXPECT_EQ(Rotulos(w), (QStringList{"", "", "", "", "", "", "30/12/1899", "", "", "", "", "0", "0", "", ""}));
    EXPECT_TRUE(w.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(v.m->pool().Ocupados(), 0);

    w.ExibeChave(QStringLiteral("K1"));
    w.ExecuteTexto(QStringLiteral("<nfeProc/>"));
    EXPECT_EQ(Rotulos(w), QStringList(15, QString())) << "a text alone leaves every label empty";
    EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("<nfeProc/>"));
    // One opening for each of the four calls so far: ExibeChave, Execute, ExibeChave again and
    // ExecuteTexto, which counts although it is given its text.
    EXPECT_EQ(armazem, 4);
}

TEST(MiradutoViewer, StoredBytesAreReadByTheDocumentsOwnDeclaration) {
    struct Caso {
        QByteArray bytes;
        QString texto;
        const char* porque;
    };
    // In the second case 0x80 is the euro sign in Windows-1252 but a control character in Latin-1,
    // so the two cannot be confused. In the third, 0xE7 would start a three-byte UTF-8 sequence
    // and "<" cannot continue it, so the bytes are read by the code page instead.
    const Caso casos[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa7</a>", QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ç</a>"), "UTF-8"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xe7\x80</a>",
         QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>ç€</a>"), "declared Windows-1252"},
        {"<a>\xe7</a>", QStringLiteral("<a>ç</a>"), "said UTF-8 by default, bytes of the code page"},
        {"\xEF\xBB\xBF<a/>", QStringLiteral("<a/>"), "byte-order mark dropped"},
    };
    for (const Caso& c : casos) EXPECT_EQ(miraduto::TextoDoXml(c.bytes), c.texto) << c.porque;
}

TEST(MiradutoViewer, GroupedViewsListTheRegisterAndGiveTheirPairBack) {
    Visor v;
    miraduto::TFrConsultas w;
    QStringList vistas;
    w.MostraModal = [&] {
        vistas << QString::number(w.PageControl1->ActivePageIndex());
        EXPECT_EQ(v.m->pool().Ocupados(), 1) << "one view, one pair";
    };
    w.ConsultaXmlAgrupadoEmit();
    EXPECT_EQ(w.DBGrid4->dataSource(), nullptr) << "an empty register: the view opened and gave its pair back";

    // C = 11, X = 22, Y = 33, Z = 44: C->X, C->Y, C->C, Z->C, Z->C.
    const char* notas[][3] = {{"F1", "11", "22"}, {"F2", "11", "33"}, {"F3", "11", "11"}, {"F4", "44", "11"}, {"F5", "44", "11"}};
    for (const auto& n : notas) v.Grava(QLatin1String(n[0]), n[1], n[2], QByteArray("<x/>"));
    QList<QStringList> linhas;
    // The rows are read inside the hook, while the view is open: once the call returns, the grid
    // has no data source and its pair is back in the pool.
    w.MostraModal = [&] {
        ui::DBGrid* grades[] = {w.DBGrid1, w.DBGrid2, w.DBGrid3, w.DBGrid4};
        linhas << Linhas(grades[w.PageControl1->ActivePageIndex()]);
        EXPECT_EQ(v.m->pool().Ocupados(), 1);
    };
    w.ExibeEmitDest();
    w.ConsultaXmlAgrupadoDestEmit();
    w.ExibeDest();
    w.ConsultaXmlAgrupadoEmit();
    ASSERT_EQ(linhas.size(), 4);
    // Issuer, recipient and count: F4 and F5 share the pair 44 and 11, so they make one row with
    // 2.
    EXPECT_EQ(linhas[0], (QStringList{"11|11|1", "11|22|1", "11|33|1", "44|11|2"}));
    EXPECT_EQ(linhas[1], (QStringList{"11|11|1", "11|44|2", "22|11|1", "33|11|1"}));
    // By recipient, 11 counts 3: F3, which it issued to itself, and F4 and F5 from 44. By issuer,
    // below, its 3 are F1, F2 and F3.
    EXPECT_EQ(linhas[2], (QStringList{"11|3", "22|1", "33|1"}));
    EXPECT_EQ(linhas[3], (QStringList{"11|3", "44|2"}));
    for (ui::DBGrid* g : {w.DBGrid1, w.DBGrid2, w.DBGrid3, w.DBGrid4}) EXPECT_EQ(g->dataSource(), nullptr);
    EXPECT_EQ(v.m->pool().Ocupados(), 0);
    EXPECT_FALSE(w.PageControl1->TabsVisible());
}
