// The NFC-e receipt read back from the PDF it writes: texts through
// pdftotext, the QR code through pdftoppm and zbarimg. Expected texts are
// written by hand from the notes.
#include "tools/danfe/report/LmqNFeDANFCeFortes.h"

#include "report/Generator.h"

#include "tools/danfe/nfe/LmqNFeDocumento.h"
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include "CorpusSupport.h"
#include "GravacaoQueFalha.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

using namespace lumarquete;

// Called with a parenthesis this is an ordinary function, not the u8"" literal prefix. It decodes
// the source's UTF-8 bytes, so accented expected texts compare as characters.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Runs a command line tool and gives its output. A failure to start, a run over 60 seconds or a
// nonzero exit code comes back as a text such as "<zbarimg failed>" instead of an exception, so
// the comparison that uses it fails and shows which tool was to blame.
QString Rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of the PDF's only page as `pdftotext -layout` gives them.
QStringList Linhas(const QString& pdf) {
    // A PDF without pages gives an empty list here, because front() on an empty list is undefined
    // behaviour.
    const QList<QStringList> paginas = testsupport::PdfPages(pdf);
    return paginas.isEmpty() ? QStringList{} : paginas.front();
}
// Joining with a blank lets an expected text run across the receipt's line breaks, which is how
// the tests check that two printed parts follow each other directly.
QString Texto(const QString& pdf) { return Linhas(pdf).join(QLatin1Char(' ')); }

// What zbarimg reads on the page rendered at 300 dpi.
QString QrPdf(const QString& pdf, const testsupport::TempFolder& tmp) {
    // A name without extension: pdftoppm adds ".png" itself, and -singlefile keeps it from adding
    // a page number. The full name is put together again for zbarimg below.
    const QString png = tmp.file(QStringLiteral("qr"));
    // The result is not looked at here. If no image was made, zbarimg finds nothing to read and
    // its own failure text reaches the caller's comparison.
    Rodar(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    // --raw leaves out the symbol type that zbarimg otherwise prints before the data, and
    // trimmed() takes off the closing line break. An image without a readable code makes zbarimg
    // exit with an error, so the result is then the failure text of Rodar.
    return Rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png + QStringLiteral(".png")})
        .trimmed();
}

// Builds a TDateTime: whole days since 30/12/1899 plus the time as a fraction of a day. 20/01/2020
// 09:00:00 gives 43850 + 32400 / 86400 = 43850.375. Midnight gives a whole number, which the case
// "meia-noite" relies on.
TDateTime Em(int ano, int mes, int dia, int h, int m, int s) {
    return double(QDate(ano, mes, dia).toJulianDay() - QDate(1899, 12, 30).toJulianDay()) + (h * 3600 + m * 60 + s) / 86400.0;
}
// Money as a whole count of ten-thousandths: R(12.5) is 125000 with exponent -4. Rounding instead
// of truncating keeps a product that lands just under a whole number from losing one unit.
Moeda R(double v) { return Moeda{std::llround(v * 10000), -4}; }

// Loads the corpus note whose file name starts with the prefix and an underscore, so "57" does not
// also match a name starting with "570". On failure it returns an empty note and reports nothing
// itself; the caller's checks have to notice.
TNFe Corpus(const char* prefixo) {
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    const QStringList nomes = pasta.entryList({QString::fromUtf8(prefixo) + QStringLiteral("_*.xml")}, QDir::Files);
    TNFe nfe;
    // Exactly one file must match. None or several give the empty note, so a test never runs on an
    // arbitrary choice between two files.
    if (nomes.size() != 1) return nfe;
    QFile f(pasta.filePath(nomes.front()));
    if (f.open(QIODevice::ReadOnly)) nfe.SetXMLString(QString::fromUtf8(f.readAll()));
    return nfe;
}

// Appends an item to the note but leaves the note's totals alone: a test that needs them to agree
// sets both.
void Item(TNFe& nfe, const char* cProd, const char* xProd, double q, double vUn, double vProd) {
    TDetCollectionItem& d = nfe.Det.New();
    // Read after New(), so the count already includes this item and the numbering starts at 1.
    // Reading it before would number the first item 0.
    d.Prod.nItem = nfe.Det.Count();
    d.Prod.cProd = u8(cProd);
    d.Prod.cEAN = QStringLiteral("SEM GTIN");
    d.Prod.xProd = u8(xProd);
    d.Prod.qCom = R(q);
    d.Prod.uCom = QStringLiteral("UN");
    d.Prod.vUnCom = vUn;
    d.Prod.vProd = R(vProd);
}

// A receipt written by hand: number 10, series 1, authorised, one item of
// 100, paid in cash.
TNFe Pequeno() {
    TNFe nfe;
    // The key agrees with the fields set below: state 35, 2020/01, the issuer's CNPJ, model 65,
    // series 001, number 000000010. Tests expect it in PDF names and, in groups of four digits, on
    // the receipt, so a change here has to be carried into those texts. Cases that alter tpEmis or
    // tpAmb leave the key as it is.
    nfe.infNFe.ID = QStringLiteral("NFe35200112345678000195650010000000101000000100");
    nfe.infNFe.SetVersao(4.0);
    nfe.Ide.cUF = 35;
    nfe.Ide.modelo = 65;
    nfe.Ide.nNF = 10;
    nfe.Ide.serie = 1;
    nfe.Ide.dEmi = Em(2020, 1, 20, 9, 0, 0);
    nfe.Emit.CNPJCPF = QStringLiteral("12345678000195");
    nfe.Emit.xNome = QStringLiteral("LOJA DE TESTE LTDA");
    nfe.Emit.EnderEmit.xLgr = QStringLiteral("RUA A");
    nfe.Emit.EnderEmit.UF = QStringLiteral("SP");
    nfe.procNFe.nProt = QStringLiteral("135200000000001");
    // 100 is the tax authority's status for an authorised note. Cases that need a note without an
    // answer set it back to 0, and some of them clear the protocol as well.
    nfe.procNFe.cStat = 100;
    nfe.procNFe.dhRecbto = Em(2020, 1, 20, 9, 0, 5);
    nfe.infNFeSupl.qrCode = QStringLiteral("https://exemplo.sp/qr?p=35200112345678000195650010000000101000000100");
    nfe.infNFeSupl.urlChave = QStringLiteral("https://exemplo.sp/consulta");
    Item(nfe, "A1", "CAFE", 1, 100, 100);
    // Set by hand to match the one item, 1 x 100, because Item does not add to the totals.
    nfe.Total.ICMSTot.vProd = R(100);
    nfe.Total.ICMSTot.vNF = R(100);
    // Only the amount is given. The form of payment stays at its default, which the receipt prints
    // as "Dinheiro".
    nfe.pag.New().vPag = R(100);
    return nfe;
}

// The sale receipt's PDF in the folder: its file and its text.
struct Saida {
    // The path as the renderer reports it after printing, so that the tests can check the name it
    // chose.
    QString arquivo;
    QString texto;
    // Kept beside the joined text for checks that a text fills a line of its own, which the joined
    // text cannot show.
    QStringList linhas;
};
// Prints the note into the folder and reads the file back. With cancelado the cancelled receipt is
// printed through ImprimirEVENTOPDF, otherwise the sale receipt. The renderer comes in already
// configured by the caller; only its folder is changed here.
Saida Pdf(TLmqNFeDANFCeFortes& danfe, const TNFe& nfe, const testsupport::TempFolder& tmp, bool cancelado = false) {
    danfe.SetPathPDF(tmp.path());
    if (cancelado) danfe.ImprimirEVENTOPDF(&nfe);
    else danfe.ImprimirDANFEPDF(&nfe);
    Saida s;
    // Asked for after the print, since the renderer settles the name from the note, the kind of
    // receipt or a document name given to it.
    s.arquivo = danfe.ArquivoPDF();
    s.linhas = Linhas(s.arquivo);
    s.texto = s.linhas.join(QLatin1Char(' '));
    return s;
}

// pdftotext's lines come in the compatibility form (NFKC: "º" reads "o").
QString Nfkc(const QString& s) { return s.normalized(QString::NormalizationForm_KC); }

// EXPECT rather than ASSERT, so one run reports each missing text, along with the case's name and
// the whole text that was read.
void Contem(const QString& texto, const QStringList& esperados, const char* caso = "") {
    for (const QString& e : esperados) EXPECT_TRUE(texto.contains(Nfkc(e))) << caso << ": " << e.toStdString() << "\n" << texto.toStdString();
}
// The folding matters here too: an unfolded "nº" could never be found in the folded text, and its
// absence would prove nothing.
void NaoContem(const QString& texto, const QStringList& ausentes, const char* caso = "") {
    for (const QString& e : ausentes) EXPECT_FALSE(texto.contains(Nfkc(e))) << caso << ": " << e.toStdString() << "\n" << texto.toStdString();
}

TEST(Cupom, Corpus57PrintsItsReceiptNamedByTheKeyOnEightyMillimetres) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const TNFe nfe = Corpus("57");
    // Corpus gives an empty note when it cannot load the file. Stopping here shows that cause
    // instead of a long list of missing texts.
    ASSERT_EQ(nfe.Det.Count(), 4);
    TLmqNFeDANFCeFortes danfe;
    const testsupport::TempFolder tmp;
    const Saida s = Pdf(danfe, nfe, tmp);
    // The name is the note's key without its "NFe" prefix, followed by "-nfe.pdf".
    EXPECT_EQ(QFileInfo(s.arquivo).fileName(), u8("41200323285089000185650010000013051817822496-nfe.pdf"));
    EXPECT_EQ(QFileInfo(s.arquivo).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
    // The size reads like "226.8 x ...", so the part before " x " is the width. 80 mm are 80 /
    // 25.4 * 72 = 226.8 points; the half point allows for rounding.
    EXPECT_NEAR(testsupport::PdfPageSize(s.arquivo).section(u8(" x "), 0, 0).toDouble(), 226.8, 0.5)
        << testsupport::PdfPageSize(s.arquivo).toStdString();
    Contem(s.texto, {u8("CNPJ: 23.285.089/0001-85 ANA F. ZCHROTKE MARTIN SORVETERIA"),
                     u8("AV CEL OTAVIO TOSTA, 177 SALA Centro - GUAIRA - PR 85980-000 Fone: (44)9976-4041 I.E.: 907.73617-20"),
                     u8("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA"),
                     u8("001 3 NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
                     u8("UN X 12,00"), u8("QTD. TOTAL DE ITENS 004"), u8("VALOR TOTAL R$ 30,00"),
                     u8("FORMA DE PAGAMENTO Valor Pago"), u8("Programa Fidelidade 30,00"),
                     u8("Consulte pela Chave de Acesso em"), u8("http://www.fazenda.pr.gov.br/nfce/consulta"),
                     u8("4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496"),
                     u8("CONSUMIDOR CNPJ: 10.422.724/0001-87"), u8("NFC-e nº 000001305 Série 001 11/03/2020 15:32:17"),
                     u8("Protocolo de Autorização: 141200000160021"), u8("Data de Autorização 11/03/2020 15:32:20")});
    // The first item's total line: quantity, unit with its price, total,
    // on a line of its own under the description.
    EXPECT_TRUE(s.linhas.contains(u8("1 UN X 12,00 12,00"))) << s.linhas.join('\n').toStdString();
    // Authorised in production, nothing to give back.
    NaoContem(s.texto, {u8("Troco"), u8("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO"), u8("Pendente"), u8("Via Empresa")});
    // Compared with the code's text in the note itself, which shows that the image still scans at
    // the size it is printed and that no character was changed on the way.
    EXPECT_EQ(QrPdf(s.arquivo, tmp), nfe.infNFeSupl.qrCode);
    testsupport::RenderFirstPage(s.arquivo, u8("cupom-57"));
}

TEST(Cupom, CorpusQrCodesAndStateTexts) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    struct Caso {
        const char* prefixo;
        QString qr;  // empty: the note's own qrCode
        QStringList presentes, ausentes;
    };
    // A key is looked for in groups of four digits, the form in which the receipt prints it; as 44
    // digits in a row it would be missing from a receipt that does show it.
    const std::vector<Caso> casos{
        {"51", {}, {u8("Consulte pela Chave de Acesso em"), u8("www.notamspremiada.ms.gov.br/consulta")}, {}},
        // Offline contingency in homologation, not authorised: four banner
        // lines, the key is still shown.
        {"49",
         u8("QRCODE_PLACEHOLDER"),
         {u8("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL EMITIDA EM CONTINGÊNCIA Pendente de Autorização")},
         {u8("NFC-E NÃO ENVIADA PARA SEFAZ")}},
        // Normal emission never answered: the warning instead of the key.
        {"17", {}, {u8("NFC-E NÃO ENVIADA PARA SEFAZ")}, {u8("2622 1024 4942 0000 0106 6500 1000 0020 1916 2468 8793")}},
    };
    for (const Caso& c : casos) {
        const TNFe nfe = Corpus(c.prefixo);
        TLmqNFeDANFCeFortes danfe;
        const testsupport::TempFolder tmp;
        const Saida s = Pdf(danfe, nfe, tmp);
        Contem(s.texto, c.presentes, c.prefixo);
        NaoContem(s.texto, c.ausentes, c.prefixo);
        // An empty expectation stands for the note's own text, so only a case that expects
        // something else has to write it out.
        EXPECT_EQ(QrPdf(s.arquivo, tmp), c.qr.isEmpty() ? nfe.infNFeSupl.qrCode : c.qr) << c.prefixo;
        if (QLatin1String(c.prefixo) == QLatin1String("49")) {
            // The offline note must show its key although it is not authorised. The expected text
            // is formatted from the loaded note, not written in the table.
            Contem(s.texto, {TLmqNFe::FormatarChaveAcesso(nfe.infNFe.ID)}, c.prefixo);
            testsupport::RenderFirstPage(s.arquivo, u8("cupom-49"));
        }
    }
}

TEST(Cupom, PaperWidthAndHeightFollowTheRollSettings) {
    const TNFe nfe = Pequeno();
    struct Caso {
        // The roll's width in pixels at 96 per inch, the unit of LarguraBobina, while pontos is
        // the resulting page width in points.
        int largura;
        bool continuo;
        double pontos;
    };
    // 302 px is 79.9 mm, printed on 80 mm (226.8 pt); 576 px is 152.4 mm,
    // printed on 152 mm (430.9 pt). pdfinfo gives whole points.
    for (const Caso& c : {Caso{302, false, 226.8}, Caso{576, false, 430.9}, Caso{302, true, 226.8}}) {
        TLmqNFeDANFCeFortes danfe;
        danfe.LarguraBobina = c.largura;
        danfe.FormularioContinuo = c.continuo;
        // The paper is a whole number of millimetres, so the 79.9 and 152.4 that the pixels give
        // become 80 and 152. The page width checked below follows from these, not from the
        // unrounded values.
        EXPECT_EQ(danfe.LarguraPapelMm(), c.largura == 302 ? 80 : 152);
        const testsupport::TempFolder tmp;
        const Saida s = Pdf(danfe, nfe, tmp);
        const QString tamanho = testsupport::PdfPageSize(s.arquivo);
        EXPECT_NEAR(tamanho.section(u8(" x "), 0, 0).toDouble(), c.pontos, 0.5) << c.largura << " " << tamanho.toStdString();
        // What follows " x " is the height, a blank and the unit, so the number is taken up to the
        // first blank.
        const double altura = tamanho.section(u8(" x "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
        // 400 mm are 1133.9 pt; a continuous form is as tall as the receipt.
        if (c.continuo) EXPECT_LT(altura, 1000) << tamanho.toStdString();
        else EXPECT_NEAR(altura, 1133.9, 0.5) << tamanho.toStdString();
    }
}

// Each case changes a fresh copy of the small note and checks the printed sums. The item and the
// totals carry their amounts separately, so a case sets both to get the item's lines and the
// receipt's total lines.
TEST(Cupom, ItemAdjustmentsAndTotals) {
    struct Caso {
        const char* nome;
        std::function<void(TNFe&)> ajuste;
        QStringList presentes, ausentes;
    };
    const std::vector<Caso> casos{
        {"desconto e frete",
         [](TNFe& n) {
             // The item's net value is 100 - 10 + 5 = 95, and vNF is set to the same 95. The
             // expected text names discount, freight and net value in one run, which also fixes
             // their order.
             TProd& p = n.Det.Items(0).Prod;
             p.vDesc = R(10);
             p.vFrete = R(5);
             n.Total.ICMSTot.vDesc = R(10);
             n.Total.ICMSTot.vFrete = R(5);
             n.Total.ICMSTot.vNF = R(95);
         },
         {u8("Desconto -10,00 Frete +5,00 Valor Líquido 95,00"), u8("Descontos R$ -10,00"), u8("Frete R$ +5,00"),
          u8("VALOR A PAGAR R$ 95,00")},
         {u8("Acréscimo")}},
        {"só desconto",
         [](TNFe& n) {
             // A discount alone: 100 - 5 = 95. The lines for freight and additions must then be
             // left out, not printed with zero.
             n.Det.Items(0).Prod.vDesc = R(5);
             n.Total.ICMSTot.vDesc = R(5);
             n.Total.ICMSTot.vNF = R(95);
         },
         {u8("Desconto -5,00 Valor Líquido 95,00"), u8("Descontos R$ -5,00"), u8("VALOR A PAGAR R$ 95,00")},
         {u8("Frete"), u8("Acréscimos")}},
        {"seguro e outras",
         [](TNFe& n) {
             TProd& p = n.Det.Items(0).Prod;
             // Insurance and other expenses have no line of their own. They are printed as one
             // addition, 1 + 2 = 3, which makes the net value 103.
             p.vSeg = R(1);
             p.vOutro = R(2);
             n.Total.ICMSTot.vSeg = R(1);
             n.Total.ICMSTot.vOutro = R(2);
             n.Total.ICMSTot.vNF = R(103);
         },
         {u8("Acréscimo +3,00 Valor Líquido 103,00"), u8("Acréscimos R$ +3,00"), u8("VALOR A PAGAR R$ 103,00")},
         {u8("Desconto")}},
        {"sem ajustes", [](TNFe&) {}, {u8("VALOR TOTAL R$ 100,00")}, {u8("VALOR A PAGAR"), u8("Valor Líquido"), u8("Troco")}},
        {"serviços somam ao total", [](TNFe& n) { n.Total.ISSQNtot.vServ = R(20); }, {u8("VALOR TOTAL R$ 120,00")}, {}},
        {"troco da nota", [](TNFe& n) { n.pag.vTroco = R(1.5); }, {u8("Troco R$ 1,50")}, {}},
        {"dois pagamentos em ordem",
         [](TNFe& n) {
             // The small note already has one payment of 100. It is lowered to 60 and a second of
             // 40 added, so the sum still covers the note, and the expected text requires the
             // order in which they were entered.
             n.pag.Items(0).vPag = R(60);
             TpagCollectionItem& p = n.pag.New();
             p.tPag = TpcnFormaPagamento::fpCheque;
             p.vPag = R(40);
         },
         {u8("Dinheiro 60,00 Cheque 40,00")}, {}},
    };
    // Note, renderer and folder are new for each case, so no setting or file of one case can reach
    // the next.
    for (const Caso& c : casos) {
        TNFe nfe = Pequeno();
        c.ajuste(nfe);
        TLmqNFeDANFCeFortes danfe;
        const testsupport::TempFolder tmp;
        const Saida s = Pdf(danfe, nfe, tmp);
        Contem(s.texto, c.presentes, c.nome);
        NaoContem(s.texto, c.ausentes, c.nome);
    }
    // The renderer's change stands in for a note's 0; both 0: no line.
    TLmqNFeDANFCeFortes danfe;
    // The small note has no change of its own. The case "troco da nota" above covers the amount
    // that comes from the note, and "sem ajustes" covers both being 0.
    danfe.vTroco = R(2);
    const testsupport::TempFolder tmp;
    Contem(Pdf(danfe, Pequeno(), tmp).texto, {u8("Troco R$ 2,00")});
    // Per-item lines only while asked.
    TNFe comDesconto = Pequeno();
    // Only the item gets the discount and the totals stay at 100, so the texts looked for below
    // can come from the item's lines alone.
    comDesconto.Det.Items(0).Prod.vDesc = R(10);
    TLmqNFeDANFCeFortes semLinhas;
    semLinhas.ImprimeDescAcrescItem = false;
    NaoContem(Pdf(semLinhas, comDesconto, tmp).texto, {u8("Valor Líquido"), u8("Desconto -10,00")});
}

TEST(Cupom, ItemLineFormats) {
    const testsupport::TempFolder tmp;
    // Twelve items, the seventh of quantity 2 at 3.50, the eighth 1.5.
    TNFe nfe = Pequeno();
    // Starts at 2 because the small note brings item 1, which makes i equal to the item number
    // printed. Long names on odd numbers and short ones on even numbers put wrapped and unwrapped
    // descriptions next to each other.
    for (int i = 2; i <= 12; ++i) {
        if (i == 7) Item(nfe, "B7", "PAO DE QUEIJO", 2, 3.5, 7);
        else if (i == 8) Item(nfe, "B8", "ACUCAR", 1.5, 2, 3);
        else Item(nfe, "X", i % 2 ? "UM NOME DE PRODUTO BEM MAIS COMPRIDO QUE A LINHA DO CUPOM" : "SAL", 1, 1, 1);
    }
    {
        TLmqNFeDANFCeFortes danfe;
        const Saida s = Pdf(danfe, nfe, tmp);
        // A whole quantity is printed without decimals and a broken one with two: 2 and 1,50. The
        // three-digit count, 012, is the number of items, not the sum of their quantities.
        Contem(s.texto, {u8("QTD. TOTAL DE ITENS 012"), u8("007 B7 PAO DE QUEIJO 2 UN X 3,50 7,00"),
                         u8("008 B8 ACUCAR 1,50 UN X 2,00 3,00")});
        // The legend stands between the header and the first item.
        Contem(s.texto, {u8("# Cód Descrição Qtd Un Vl Unit. Vl Total")});
    }
    {
        // Two lines: the description's line filled, then the totals.
        TLmqNFeDANFCeFortes danfe;
        danfe.SetImprimeEmDuasLinhas(true);
        const Saida s = Pdf(danfe, nfe, tmp);
        // The pattern is tied to both ends of the line, so it matches only if the description
        // stands without the quantity and the price. indexOf gives -1 when there is no such line,
        // which the ASSERT stops before the index is used.
        const int i = int(s.linhas.indexOf(QRegularExpression(u8("^007 B7 PAO DE QUEIJO$"))));
        ASSERT_GE(i, 0) << s.texto.toStdString();
        EXPECT_EQ(s.linhas[i + 1], u8("2 UN X 3,50 7,00"));
    }
    {
        // One line: every item's line just reaches the limit (the memo's
        // width less 40 pixels), however long its description.
        TLmqNFeDANFCeFortes danfe;
        danfe.SetImprimeEmUmaLinha(true);
        danfe.SetPathPDF(tmp.path());
        // The note is assigned and the form built directly, without writing a PDF, because the
        // check needs the exact width of each printed text. The note must be assigned before the
        // form is generated.
        danfe.AtribuirNFe(&nfe);
        const TLmqNFeDANFCeFortesFr form(danfe);
        const report::Document doc = form.Gerar(false);
        // The memo's width in millimetres: the 80 mm paper less both margins and 4 more.
        const double largura = 80 - danfe.MargemEsquerda() - danfe.MargemDireita() - 4;
        // 40 pixels at 96 per inch are 40 * 25.4 / 96 = 10.58 mm.
        const double limite = largura - 40 * 25.4 / 96;
        report::FontSpec mono(7);
        mono.family = QStringLiteral("Lucida Console");
        // The font has a fixed pitch, so the width of "0" is the width of any one character, and
        // taking it off a line measures the same line one character shorter. Family and size must
        // be those the receipt prints its items with, or the limits below are measured wrongly.
        const double letra = report::TextWidth(mono, u8("0"));
        QStringList linhas;
        for (const report::Item& it : doc.pages.front().items)
            if (it.kind == report::Item::Kind::Text && QRegularExpression(u8("^0\\d\\d ")).match(it.text).hasMatch()) {
                linhas << it.text;
                // Each line is at least as wide as the limit, whether its description was filled
                // with blanks or cut. The 0.01 mm only absorbs rounding in floating point.
                EXPECT_GE(it.rect.width(), limite - 0.01) << it.text.toStdString();
                // One character less would stay short of the limit, unless
                // the description is at its least, 10 characters.
                if (!it.text.startsWith(u8("001 ")))
                    EXPECT_LT(it.rect.width() - letra, limite) << it.text.toStdString();
            }
        // Exactly one text for each item. A description that wrapped or an item that was skipped
        // would otherwise go unnoticed, since the loop checks only what it finds.
        ASSERT_EQ(linhas.size(), 12);
        // The first item's fixed parts already pass the limit: "CAFE" filled
        // to 10 characters.
        EXPECT_EQ(linhas[0], u8("001 A1 CAFE       1 UN X 100,00 100,00"));
        // Only the start and the end are fixed, because the number of blanks between them depends
        // on the measured width of the font.
        EXPECT_TRUE(linhas[6].startsWith(u8("007 B7 PAO DE QUEIJO"))) << linhas[6].toStdString();
        EXPECT_TRUE(linhas[6].endsWith(u8(" 2 UN X 3,50 7,00"))) << linhas[6].toStdString();
        // Too narrow a memo gives no line; an empty description fills with
        // blanks and still ends.
        report::FontSpec f;
        f.family = QStringLiteral("Lucida Console");
        f.points = 7;
        // The width given is exactly the 40 pixels that are taken off, so the limit is 0 and there
        // is no room for a line.
        EXPECT_EQ(TLmqNFeDANFCeFortesFr::AjustarDescricaoAteTamanhoMaximo(u8("001 [DesProd] 1"), u8("X"), 40 * 25.4 / 96, f), QString());
        // 40 mm leave a limit of about 29.4 mm. With nothing to print for the description only
        // blanks can fill the line, and the call has to come to an end all the same.
        const QString vazia = TLmqNFeDANFCeFortesFr::AjustarDescricaoAteTamanhoMaximo(u8("001 [DesProd] 1"), QString(), 40, f);
        EXPECT_TRUE(QRegularExpression(u8("^001 +1$")).match(vazia).hasMatch()) << vazia.toStdString();
        EXPECT_GE(report::TextWidth(f, vazia), 40 - 40 * 25.4 / 96);
    }
    {
        // The summary receipt: no items, no legend.
        TLmqNFeDANFCeFortes danfe;
        // Leaving out the items does not change the count: the receipt still states twelve.
        danfe.ImprimeItens = false;
        const Saida s = Pdf(danfe, nfe, tmp);
        NaoContem(s.texto, {u8("PAO DE QUEIJO"), u8("Descrição"), u8("UN X")});
        Contem(s.texto, {u8("QTD. TOTAL DE ITENS 012")});
    }
}

// Checks the parts of the receipt that depend on the consumer, the emission type, the environment
// and the authority's answer. Many expected texts run over several printed parts, so they also
// show that nothing is printed in between.
TEST(Cupom, ConsumerProtocolAndStateMessages) {
    struct Caso {
        const char* nome;
        std::function<void(TNFe&)> ajuste;
        std::function<void(TLmqNFeDANFCeFortes&)> config;
        QStringList presentes, ausentes;
    };
    // For cases that change only the note and leave the renderer at its defaults.
    const auto nada = [](TLmqNFeDANFCeFortes&) {};
    // Two cases turn on a zero. An authorisation date of 0 counts as no date, so only the protocol
    // number is printed. An issue date at midnight has no time part and prints without a time,
    // directly followed by the protocol. A protocol also removes the pending notice from a
    // contingency note.
    const std::vector<Caso> casos{
        {"CPF",
         [](TNFe& n) {
             // Eleven digits are printed as a CPF and, in the next case, fourteen as a CNPJ, each
             // with its own punctuation.
             n.Dest.CNPJCPF = u8("11144477735");
             n.Dest.xNome = u8("MARIA");
         },
         nada, {u8("CONSUMIDOR CPF: 111.444.777-35 MARIA")}, {u8("NÃO IDENTIFICADO")}},
        {"CNPJ", [](TNFe& n) { n.Dest.CNPJCPF = u8("10422724000187"); }, nada, {u8("CONSUMIDOR CNPJ: 10.422.724/0001-87")}, {}},
        {"estrangeiro",
         [](TNFe& n) {
             // Both identifications are filled on purpose: the foreign one is printed and the CPF
             // must not appear at all.
             n.Dest.idEstrangeiro = u8("AB123");
             n.Dest.CNPJCPF = u8("11144477735");
         },
         nada, {u8("CONSUMIDOR Id. Estrangeiro: AB123")}, {u8("CPF")}},
        {"sem consumidor", [](TNFe&) {}, nada, {u8("CONSUMIDOR NÃO IDENTIFICADO NFC-e nº 000000010")}, {}},
        {"contingência sem protocolo",
         [](TNFe& n) {
             // Three changes make the pending offline note: the emission type, no protocol and no
             // status. Unlike a normal note without an answer it still shows its key, and the name
             // of the copy takes its place after the date.
             n.Ide.tpEmis = TpcnTipoEmissao::teOffLine;
             n.procNFe.nProt.clear();
             n.procNFe.cStat = 0;
         },
         nada,
         {u8("NFC-e nº 000000010 Série 001 20/01/2020 09:00:00 Via Empresa"),
          u8("EMITIDA EM CONTINGÊNCIA Pendente de Autorização"), u8("3520 0112 3456 7800 0195 6500 1000 0000 1010 0000 0100")},
         {u8("Protocolo"), u8("NÃO ENVIADA")}},
        {"via do consumidor",
         [](TNFe& n) { n.procNFe.nProt.clear(); }, [](TLmqNFeDANFCeFortes& d) { d.ViaConsumidor = true; },
         {u8("09:00:00 Via Consumidor")}, {}},
        {"contingência com protocolo em produção",
         [](TNFe& n) { n.Ide.tpEmis = TpcnTipoEmissao::teOffLine; }, nada,
         {u8("Protocolo de Autorização: 135200000000001")}, {u8("Pendente"), u8("EMITIDA EM")}},
        {"normal sem resposta",
         [](TNFe& n) { n.procNFe.cStat = 0; }, nada, {u8("NFC-E NÃO ENVIADA PARA SEFAZ")}, {u8("3520 0112")}},
        {"homologação",
         [](TNFe& n) { n.Ide.tpAmb = TpcnTipoAmbiente::taHomologacao; }, nada,
         {u8("ELETRÔNICA EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL #")}, {}},
        {"sem data de autorização", [](TNFe& n) { n.procNFe.dhRecbto = 0; }, nada,
         {u8("Protocolo de Autorização: 135200000000001")}, {u8("Data de Autorização")}},
        {"cancelada", [](TNFe&) {}, nada, {}, {u8("NFC-e CANCELADA")}},
        {"meia-noite", [](TNFe& n) { n.Ide.dEmi = Em(2020, 1, 20, 0, 0, 0); }, nada, {u8("Série 001 20/01/2020 Protocolo")}, {}},
    };
    for (const Caso& c : casos) {
        TNFe nfe = Pequeno();
        c.ajuste(nfe);
        TLmqNFeDANFCeFortes danfe;
        c.config(danfe);
        const testsupport::TempFolder tmp;
        const Saida s = Pdf(danfe, nfe, tmp);
        Contem(s.texto, c.presentes, c.nome);
        NaoContem(s.texto, c.ausentes, c.nome);
    }
}

// A renderer whose own print asks for the cancelled one: the base's
// cancelled print sets Cancelada around it.
class Marcado : public TLmqNFeDANFCeFortes {
public:
    // Chooses the receipt that the overridden print writes: the cancelled one when true, the sale
    // receipt when false.
    bool cancelamento = false;
    // The base's cancelled print comes back through this virtual method while its mark is set, so
    // both PDF prints can be seen with the mark on.
    void ImprimirDANFE(const TNFe* NFE) override {
        if (cancelamento) ImprimirEVENTOPDF(NFE);
        else ImprimirDANFEPDF(NFE);
    }
};

TEST(Cupom, CancelledMarkOnBothReceipts) {
    const TNFe nfe = Pequeno();
    for (bool cancelamento : {false, true}) {
        Marcado danfe;
        danfe.cancelamento = cancelamento;
        const testsupport::TempFolder tmp;
        danfe.SetPathPDF(tmp.path());
        // The qualified name calls the base class's version directly, whatever the derived classes
        // declare under the same name.
        danfe.TLmqDFeDANFeReport::ImprimirDANFECancelado(&nfe);
        // The mark must be off again after the print, or the next ordinary receipt of this
        // renderer would carry it too.
        EXPECT_FALSE(danfe.Cancelada());
        const QString t = Texto(danfe.ArquivoPDF());
        Contem(t, {u8("NFC-e CANCELADA")}, cancelamento ? "cancelamento" : "venda");
    }
}

TEST(Cupom, FooterTaxesObservationsAndSystem) {
    struct Caso {
        const char* nome;
        std::function<void(TNFe&)> ajuste;
        std::function<void(TLmqNFeDANFCeFortes&)> config;
        QStringList presentes, ausentes;
    };
    // The separate tax line needs amounts in the renderer. When the three are 0 it falls back to
    // the single line with the note's own total. An empty system text is replaced by the default
    // one, which must vanish as soon as a text is set.
    const std::vector<Caso> casos{
        {"normal", [](TNFe& n) { n.Total.ICMSTot.vTotTrib = R(12.5); }, [](TLmqNFeDANFCeFortes&) {},
         {u8("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 12,50")}, {}},
        {"separadamente", [](TNFe& n) { n.Total.ICMSTot.vTotTrib = R(12.5); },
         [](TLmqNFeDANFCeFortes& d) {
             // The total printed is the sum of the renderer's three amounts, 1 + 2 + 3 = 6, and
             // not the note's 12.50.
             d.ImprimeTributos = TpcnTributos::trbSeparadamente;
             d.vTribFed = 1;
             d.vTribEst = 2;
             d.vTribMun = 3;
         },
         {u8("Tributos Incidentes Lei Federal 12.741/12 - Total R$ 6,00 Federal R$ 1,00 Estadual R$ 2,00 Municipal R$ 3,00")},
         {u8("Tributos Totais")}},
        {"separadamente sem valores", [](TNFe& n) { n.Total.ICMSTot.vTotTrib = R(12.5); },
         [](TLmqNFeDANFCeFortes& d) { d.ImprimeTributos = TpcnTributos::trbSeparadamente; },
         {u8("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 12,50")}, {}},
        {"nenhum", [](TNFe& n) { n.Total.ICMSTot.vTotTrib = R(12.5); },
         [](TLmqNFeDANFCeFortes& d) { d.ImprimeTributos = TpcnTributos::trbNenhum; }, {}, {u8("Tributos")}},
        {"sistema vazio", [](TNFe&) {}, [](TLmqNFeDANFCeFortes& d) { d.Sistema.clear(); }, {u8("Projeto Lumarquete")}, {}},
        {"sistema", [](TNFe&) {}, [](TLmqNFeDANFCeFortes& d) { d.Sistema = u8("Caixa 3"); }, {u8("Caixa 3")},
         {u8("Projeto Lumarquete")}},
        {"observações sem campos",
         [](TNFe& n) {
             // A field and complementary information are both filled, so the case shows that
             // switching off ImprimeInfContr removes the field only.
             auto& o = n.InfAdic.obsCont.New();
             o.xCampo = u8("Pedido");
             o.xTexto = u8("77");
             n.InfAdic.infCpl = u8("LINHA UM;LINHA DOIS");
         },
         [](TLmqNFeDANFCeFortes& d) { d.ImprimeInfContr = false; }, {u8("LINHA UM")}, {u8("Pedido: 77")}},
    };
    for (const Caso& c : casos) {
        TNFe nfe = Pequeno();
        c.ajuste(nfe);
        TLmqNFeDANFCeFortes danfe;
        c.config(danfe);
        const testsupport::TempFolder tmp;
        const Saida s = Pdf(danfe, nfe, tmp);
        Contem(s.texto, c.presentes, c.nome);
        NaoContem(s.texto, c.ausentes, c.nome);
    }
    // Each ";" breaks the line: field and text, then the complementary
    // information, each part on a line of its own.
    TNFe nfe = Pequeno();
    auto& o = nfe.InfAdic.obsCont.New();
    o.xCampo = u8("Pedido");
    // The ";" sits inside the field's text, so the field's name goes with the first part only:
    // "Pedido: 77" and then "loja 2".
    o.xTexto = u8("77;loja 2");
    nfe.InfAdic.infCpl = u8("LINHA UM;LINHA DOIS");
    TLmqNFeDANFCeFortes danfe;
    const testsupport::TempFolder tmp;
    const QStringList linhas = Pdf(danfe, nfe, tmp).linhas;
    // contains() on a list of lines asks for a whole line equal to the text, so a part that shared
    // its line with another would fail.
    for (const char* l : {"Pedido: 77", "loja 2", "LINHA UM", "LINHA DOIS"}) EXPECT_TRUE(linhas.contains(u8(l))) << l << "\n"
                                                                                                            << linhas.join('\n').toStdString();
}

// The band of the QR code beside the data: as high as the code's panel (120
// px) with few lines, taller with many. Measured from the code's top to the
// system line that follows the band.
TEST(Cupom, LateralQrBandTakesTheTallerOfCodeAndData) {
    // Generates the receipt with the code at the side and returns the band's height in pixels. It
    // works on the generated document, since text read from a PDF carries no positions.
    auto altura = [](const TNFe& nfe) {
        TLmqNFeDANFCeFortes danfe;
        danfe.ImprimeQRCodeLateral = true;
        danfe.AtribuirNFe(&nfe);
        const report::Document doc = TLmqNFeDANFCeFortesFr(danfe).Gerar(false);
        // Start values that cannot pass: if no bar or no system line is found, the result is
        // negative and both checks below fail.
        double topoQr = 1e9, sistema = -1;
        for (const report::Item& it : doc.pages.front().items) {
            // The QR code is drawn as bars, so the smallest top among them is the top edge of the
            // code.
            if (it.kind == report::Item::Kind::Bar) topoQr = std::min(topoQr, it.rect.top());
            // The first eight characters of the default system text are enough to recognise the
            // line. This works because the renderer's system text is left at its default.
            if (it.kind == report::Item::Kind::Text && it.text.startsWith(TLmqDFeReport::kSistemaPadrao.left(8))) sistema = it.rect.top();
        }
        // Positions are in millimetres; 96 / 25.4 turns them into pixels, the unit of the 120 px
        // panel.
        return (sistema - topoQr) * 96 / 25.4;
    };
    TNFe poucas = Pequeno();
    EXPECT_NEAR(altura(poucas), 120, 0.5);
    TNFe muitas = Pequeno();
    // The fields from here on each give the panel more to print: a long name, an address, the
    // homologation notice and a fiscal message. Together they must pass the code's 120 px; 125
    // leaves a margin over the tolerance of the first check.
    muitas.Dest.CNPJCPF = u8("11144477735");
    muitas.Dest.xNome = u8("UM CONSUMIDOR DE NOME MUITO LONGO QUE OCUPA VÁRIAS LINHAS DO PAINEL");
    muitas.Dest.EnderDest.xLgr = u8("AVENIDA DE NOME IGUALMENTE MUITO LONGO");
    muitas.Dest.EnderDest.nro = u8("1000");
    muitas.Dest.EnderDest.xBairro = u8("BAIRRO DISTANTE");
    muitas.Dest.EnderDest.xMun = u8("CIDADE");
    muitas.Ide.tpAmb = TpcnTipoAmbiente::taHomologacao;
    muitas.procNFe.xMsg = u8("MENSAGEM DO FISCO PARA O CONSUMIDOR");
    EXPECT_GT(altura(muitas), 125);
}

// Beside the QR code the panel prints, top to bottom, the contingency lines
// and then the fiscal message.
TEST(Cupom, LateralPanelPrintsTheContingencyLinesBeforeTheFiscalMessage) {
    TNFe nfe = Pequeno();
    nfe.Ide.tpEmis = TpcnTipoEmissao::teOffLine;
    nfe.Ide.tpAmb = TpcnTipoAmbiente::taHomologacao;
    // Without a protocol the offline note counts as pending, which brings the contingency lines
    // into the panel.
    nfe.procNFe.nProt.clear();
    nfe.procNFe.xMsg = u8("MENSAGEM DO FISCO");
    TLmqNFeDANFCeFortes danfe;
    danfe.ImprimeQRCodeLateral = true;
    danfe.AtribuirNFe(&nfe);
    const report::Document doc = TLmqNFeDANFCeFortesFr(danfe).Gerar(false);
    double topoQr = 1e9;
    for (const report::Item& it : doc.pages.front().items)
        if (it.kind == report::Item::Kind::Bar) topoQr = std::min(topoQr, it.rect.top());
    // The panel's lines: texts at or under the code's top, right of it.
    std::map<QString, double> topos;
    // 120 pixels are 31.75 mm, the width of the code's panel, so texts further to the left are not
    // taken for the panel's. If a text occurs more than once, the first in the document's order is
    // kept.
    for (const report::Item& it : doc.pages.front().items)
        if (it.kind == report::Item::Kind::Text && it.rect.top() >= topoQr - 0.01 && it.rect.left() > report::PixelsToMm(120))
            if (!topos.count(it.text)) topos[it.text] = it.rect.top();
    // The panel is narrow: its lines wrap, each of these on a line of its
    // own.
    for (const char* t : {"Pendente de Autorização", "HOMOLOGAÇÃO", "SEM VALOR FISCAL", "MENSAGEM DO FISCO"})
        ASSERT_EQ(topos.count(u8(t)), 1u) << t;
    // The ASSERT above has shown that the texts are there. Without it, operator[] would insert a
    // missing one with position 0 and the order could seem right by accident.
    EXPECT_LT(topos[u8("Pendente de Autorização")], topos[u8("HOMOLOGAÇÃO")]);
    EXPECT_LT(topos[u8("HOMOLOGAÇÃO")], topos[u8("SEM VALOR FISCAL")]);
    EXPECT_LT(topos[u8("SEM VALOR FISCAL")], topos[u8("MENSAGEM DO FISCO")]);
}

// Without the note's texts the document set gives them: the QR code as
// built for state 41 in homologation with the token, and an empty address
// line when the table has none, with its warning.
TEST(Cupom, DocumentSetTextsAndAMissingAddress) {
    const testsupport::TempFolder tmp;
    const QString tabela = tmp.file(QStringLiteral("servicos.txt"));
    QFile f(tabela);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The table has one line, the QR code's address for PR, and none for the consultation address.
    // That gap is what brings about the empty line and the warning checked below.
    f.write("NFCe;PR;2;URL-QRCode;2;http://www.fazenda.pr.gov.br/nfce/qrcode\n");
    // Closed before the table is loaded, so that the buffered line is really in the file.
    f.close();
    TLmqNFe set;
    ASSERT_TRUE(set.Servicos().Carregar(tabela));
    set.Configuracoes().IdCSC = u8("1");
    set.Configuracoes().CSC = u8("ABC123");
    TNFe nfe = Pequeno();
    nfe.infNFe.ID = u8("NFe41200323285089000185650010000013051817822496");
    // The state has to agree with the table's line: 41 is the code of PR. The key is replaced with
    // one that begins with 41 as well.
    nfe.Ide.cUF = 41;
    nfe.Ide.tpAmb = TpcnTipoAmbiente::taHomologacao;
    // Both texts must be empty, since a text in the note is used before the one the document set
    // would build.
    nfe.infNFeSupl.qrCode.clear();
    nfe.infNFeSupl.urlChave.clear();
    TLmqNFeDANFCeFortes danfe;
    // The set is passed by address, so it must live as long as the renderer uses it; the last line
    // of the test detaches it.
    danfe.SetLmqNFe(&set);
    const Saida s = Pdf(danfe, nfe, tmp);
    EXPECT_EQ(QrPdf(s.arquivo, tmp), u8("http://www.fazenda.pr.gov.br/nfce/qrcode?p=41200323285089000185650010000013051817822496|2|2|1|"
                                        "9D8EE0A68D64C86939BD01DB31B6DD955184F8D2"));
    // The key follows directly after "em": the missing address leaves no text, and the warning
    // does not get onto the receipt.
    Contem(s.texto, {u8("Consulte pela Chave de Acesso em 4120 0323 2850 8900 0185 6500 1000 0013 0518 1782 2496")});
    ASSERT_FALSE(set.Avisos().isEmpty());
    EXPECT_TRUE(set.Avisos().join(' ').contains(u8("URL-ConsultaNFCe"))) << set.Avisos().join('\n').toStdString();
    // The generated receipt lists the same warning.
    const report::Document doc = TLmqNFeDANFCeFortesFr(danfe).Gerar(false);
    EXPECT_TRUE(doc.diagnostics.join(' ').contains(u8("URL-ConsultaNFCe"))) << doc.diagnostics.join('\n').toStdString();
    danfe.SetLmqNFe(nullptr);
}

class Falha : public TLmqNFeDANFCeFortes {
public:
    // Called while the sale receipt prepares its payments. The cancelled receipt does not ask for
    // these descriptions, so it still prints with this class, and the test below uses that to get
    // a first file.
    QString ManterDescricaoPagamentos(const TpagCollectionItem&) const override { throw std::runtime_error("sem descrição"); }
};

TEST(Cupom, RequestsNamesAndFailures) {
    const TNFe nfe = Pequeno();
    const testsupport::TempFolder tmp;
    // Neither note nor document set.
    TLmqNFeDANFCeFortes sozinho;
    try {
        // With no argument and no document set there is no note to fall back on, so the call must
        // throw. ADD_FAILURE after it catches a print that returns normally.
        sozinho.ImprimirDANFEPDF();
        ADD_FAILURE() << "printed without a note";
    } catch (const ELmqNFeException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u8("Componente LmqNFe não atribuído"));
    }
    // The cancelled receipt's name; a document name's extension becomes .pdf.
    TLmqNFeDANFCeFortes danfe;
    EXPECT_EQ(QFileInfo(Pdf(danfe, nfe, tmp, true).arquivo).fileName(), u8("35200112345678000195650010000000101000000100-cancelado-nfe.pdf"));
    // A document name replaces the name made from the key, for the prints that follow on this
    // renderer too.
    danfe.SetNomeDocumento(u8("recibo.txt"));
    EXPECT_EQ(QFileInfo(Pdf(danfe, nfe, tmp).arquivo).fileName(), u8("recibo.pdf"));
    // A preparation that fails names the note and writes nothing.
    Falha falha;
    // A cancelled receipt is printed first, so that ArquivoPDF already has a value and the test
    // can show that the failed print leaves it unchanged.
    Pdf(falha, nfe, tmp, true);
    const QString anterior = falha.ArquivoPDF();
    // Makes sure that a file of this name found at the end can only come from the failed print. If
    // there is none, remove() merely returns false.
    QFile::remove(tmp.file(u8("35200112345678000195650010000000101000000100-nfe.pdf")));
    try {
        falha.ImprimirDANFEPDF(&nfe);
        ADD_FAILURE() << "a failed preparation printed";
    } catch (const ELmqNFeException& e) {
        // The message must hold both the note's key and the text of the original exception, so
        // that the user learns which note failed and why.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u8("35200112345678000195650010000000101000000100"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u8("sem descrição"))) << e.what();
    }
    EXPECT_EQ(falha.ArquivoPDF(), anterior);
    EXPECT_FALSE(QFile::exists(tmp.file(u8("35200112345678000195650010000000101000000100-nfe.pdf"))));
}

TEST(Cupom, CancelledReceipt) {
    TNFe nfe = Pequeno();
    nfe.Dest.CNPJCPF = u8("11144477735");
    nfe.Dest.xNome = u8("MARIA");
    // Without an authorisation date the protocol line ends after the number.
    nfe.procNFe.dhRecbto = 0;
    TLmqNFeDANFCeFortes danfe;
    const testsupport::TempFolder tmp;
    const Saida s = Pdf(danfe, nfe, tmp, true);
    // This receipt has a form of its own: the issuer's CNPJ is printed without punctuation, and
    // the copy is called "Via Estabelecimento" instead of "Via Empresa".
    Contem(s.texto, {u8("DANFE NFC-e - Documento Auxiliar"), u8("DOCUMENTO CANCELADO"), u8("CNPJ:12345678000195"),
                     u8("Número 000000010 - Série 001"), u8("Emissão 20/01/2020 09:00:00 - Via Estabelecimento"),
                     u8("Consulte pela Chave de Acesso em https://exemplo.sp/consulta"), u8("CHAVE DE ACESSO"),
                     u8("3520 0112 3456 7800 0195 6500 1000 0000 1010 0000 0100"), u8("Consulta via leitor de QR Code"),
                     u8("Protocolo de Autorização: 135200000000001")});
    // Identification and name are checked as whole lines: with a CPF the name goes on the next
    // line.
    EXPECT_TRUE(s.linhas.contains(u8("CONSUMIDOR CPF: 111.444.777-35"))) << s.linhas.join('\n').toStdString();
    EXPECT_TRUE(s.linhas.contains(u8("MARIA")));
    NaoContem(s.texto, {u8("NFC-e CANCELADA"), u8("AREA DE MENSAGEM"), u8("IE:"), u8("QTD. TOTAL")});
    EXPECT_EQ(QrPdf(s.arquivo, tmp), nfe.infNFeSupl.qrCode);
    // The protocol line ends with the number and a blank: the layout's
    // element holds it whole.
    bool protocolo = false;
    // Generated again as a document because the blank at the end of the line cannot be relied on
    // in text read back from the PDF.
    const report::Document doc = TLmqNFeDANFCeFortesFr(danfe).Gerar(true);
    for (const report::Item& it : doc.pages.front().items)
        if (it.text == u8("Protocolo de Autorização: 135200000000001 ")) protocolo = true;
    EXPECT_TRUE(protocolo);
    // With complementary information, registrations and a foreign consumer.
    nfe.InfAdic.infCpl = u8("OBRIGADO;VOLTE SEMPRE");
    // The first print had neither registration and left out their labels. Now that both are filled
    // they follow the CNPJ on the same line.
    nfe.Emit.IE = u8("123");
    nfe.Emit.IM = u8("45");
    nfe.Dest.idEstrangeiro = u8("AB123");
    nfe.Ide.tpEmis = TpcnTipoEmissao::teOffLine;
    danfe.ViaConsumidor = true;
    const Saida t = Pdf(danfe, nfe, tmp, true);
    Contem(t.texto, {u8("AREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE OBRIGADO VOLTE SEMPRE"), u8("CNPJ:12345678000195 IE:123 IM:45"),
                     u8("CONSUMIDOR ID Estrangeiro: AB123 MARIA"), u8("EMITIDA EM CONTINGÊNCIA"), u8("Via Consumidor")});
}

// The printer's two PDFs, the receipt's and the portrait DANFE's, on a full
// disk (the file a link to /dev/full) and in a folder that refuses: the
// failure names the file and its reason, and the earlier file is whole.
TEST(Cupom, APdfThatCannotBeWrittenIsSaidAndTheEarlierFileStays) {
    using namespace gravacaoquefalha;
    const TNFe nfe = Pequeno();
    const struct {
        const char* nome;
        // Each writer is given both the folder and the file and uses the one it needs: the receipt
        // takes a folder and makes the name itself, the portrait DANFE takes the full path.
        std::function<void(const QString& pasta, const QString& arquivo)> grava;
    } escritores[] = {
        {"DANFCe",
         [&](const QString& pasta, const QString&) {
             TLmqNFeDANFCeFortes danfe;
             danfe.SetPathPDF(pasta);
             danfe.ImprimirDANFEPDF(&nfe);
         }},
        {"DANFE retrato",
         [&](const QString&, const QString& arquivo) {
             TLmqNFeDANFeRL danfe;
             TfrlDANFeRLRetrato::SalvarPDF(danfe, nfe, arquivo);
         }},
    };
    for (const auto& e : escritores) {
        for (const bool cheio : {true, false}) {
            SCOPED_TRACE(std::string(e.nome) + (cheio ? ": disco cheio" : ": pasta que recusa"));
            const testsupport::TempFolder tmp;
            const QString pasta = tmp.path();
            // The name the receipt makes from the key. Both writers must end up at this path,
            // because the link or the earlier file is put there beforehand.
            const QString arquivo = tmp.file(u8("35200112345678000195650010000000101000000100-nfe.pdf"));
            // Need not be a real PDF: it is only compared byte by byte afterwards.
            const QByteArray antes = "%PDF anterior";
            if (cheio)
                ASSERT_TRUE(LigaAoDiscoCheio(arquivo));
            else
                ASSERT_TRUE(Poe(arquivo, antes));
            QString dito;
            {
                // Held by a pointer so that it can be created for one of the two cases only. The
                // block ends its life before the folder is read again and before the temporary
                // folder is removed.
                std::unique_ptr<PastaQueRecusa> recusa;
                if (!cheio) recusa = std::make_unique<PastaQueRecusa>(pasta);
                try {
                    e.grava(pasta, arquivo);
                    ADD_FAILURE() << "the PDF was said to be written";
                } catch (const std::exception& x) {
                    dito = QString::fromUtf8(x.what());
                }
            }
            // The text is fixed up to the file's path and the colon; the reason follows. Its
            // wording is checked for the full disk only.
            EXPECT_TRUE(dito.startsWith(u8("Erro ao gerar PDF. Não foi possível gravar o arquivo ") + arquivo + ": "))
                << dito.toStdString();
            if (cheio) {
                EXPECT_TRUE(dito.endsWith(u8("o disco está cheio"))) << dito.toStdString();
                // The link must still be the link: a writer that put a regular file in its place
                // would have lost the earlier file.
                EXPECT_TRUE(AindaLigadoAoDiscoCheio(arquivo));
            } else {
                EXPECT_EQ(Conteudo(arquivo), antes);
            }
            // The folder holds the one name it had before, so a partly written or temporary file
            // left by the failed print would show here.
            EXPECT_EQ(NomesNaPasta(pasta), QStringList{QFileInfo(arquivo).fileName()}) << "nothing left beside it";
        }
    }
}

}  // namespace
