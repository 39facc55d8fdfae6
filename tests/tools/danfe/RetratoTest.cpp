// The portrait DANFE's page structure, heading and receipt stub, read back
// from the PDF it writes: texts through pdftotext, the access key's bars
// through pdftoppm and zbarimg.
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include "report/Generator.h"
#include "report/Preview.h"

#include "CorpusSupport.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

using namespace lumarquete;

QString Rodar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text with every run of blanks and line breaks made one blank.
QString TextoPdf(const QString& pdf) {
    return Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
        .trimmed();
}

// What zbarimg reads on page 1 rendered at 300 dpi, or on its top `altura`
// dots.
QString BarrasPdf(const QString& pdf, const testsupport::TempFolder& tmp, int altura = 0) {
    const QString png = tmp.file(QStringLiteral("pagina"));
    QStringList args{QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-f"),
                     QStringLiteral("1"),  QStringLiteral("-singlefile")};
    if (altura > 0)
        args << QStringLiteral("-x") << QStringLiteral("0") << QStringLiteral("-y") << QStringLiteral("0") << QStringLiteral("-W")
             << QStringLiteral("2480") << QStringLiteral("-H") << QString::number(altura);
    Rodar(QStringLiteral("pdftoppm"), args << pdf << png);
    return Rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png + QStringLiteral(".png")})
        .trimmed();
}

double EmPixels(double mm) { return mm * 96.0 / 25.4; }
double PixelsToMmDanfe(double px) { return px * 25.4 / 96.0; }

TDateTime Em(int ano, int mes, int dia, int h, int m, int s) {
    return double(QDate(ano, mes, dia).toJulianDay() - QDate(1899, 12, 30).toJulianDay()) + (h * 3600 + m * 60 + s) / 86400.0;
}

// A note written by hand: number 123, series 1, an issuer without logo.
void Pequena(TNFe& nfe) {
    nfe.infNFe.ID = QStringLiteral("NFe31200112345678000195550010000001231000001234");
    nfe.Ide.nNF = 123;
    nfe.Ide.serie = 1;
    nfe.Ide.natOp = QStringLiteral("REMESSA");
    nfe.Ide.tpNF = TpcnTipoNFe::tnSaida;
    nfe.Ide.dEmi = Em(2020, 1, 20, 9, 0, 0);
    nfe.Emit.CNPJCPF = QStringLiteral("12345678000195");
    nfe.Emit.xNome = QStringLiteral("FABRICA DE TESTE LTDA");
    nfe.Emit.IE = QStringLiteral("0620012340099");
    nfe.Emit.EnderEmit.xLgr = QStringLiteral("RUA A");
    nfe.Emit.EnderEmit.nro = QStringLiteral("10");
    nfe.Emit.EnderEmit.xBairro = QStringLiteral("CENTRO");
    nfe.Emit.EnderEmit.CEP = 30110000;
    nfe.Emit.EnderEmit.xMun = QStringLiteral("BELO HORIZONTE");
    nfe.Emit.EnderEmit.UF = QStringLiteral("MG");
    nfe.Dest.xNome = QStringLiteral("CLIENTE X");
}

QString Pdf(const TNFe& nfe, const TLmqNFeDANFeRL& danfe, const testsupport::TempFolder& tmp) {
    const QString arquivo = tmp.file(QStringLiteral("danfe.pdf"));
    TfrlDANFeRLRetrato::SalvarPDF(danfe, nfe, arquivo);
    return arquivo;
}

TEST(DanfeRetrato, Corpus01HeadingAndStubPrintTheNoteAndItsKeyBars) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    const QStringList nomes = pasta.entryList({QStringLiteral("01_*.xml")}, QDir::Files);
    ASSERT_EQ(nomes.size(), 1);
    QFile f(pasta.filePath(nomes.front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TNFe nfe;
    nfe.SetXMLString(QString::fromUtf8(f.readAll()));
    TLmqNFeDANFeRL danfe;
    const testsupport::TempFolder tmp;
    const QString pdf = Pdf(nfe, danfe, tmp);
    const QString texto = TextoPdf(pdf);
    for (const char* esperado : {
             "Nº 000116915",
             "SÉRIE 002",
             "3519 0755 7739 6400 0164 5500 2000 1169 1513 7899 8522",
             "55.773.964/0001-64",
             "VENDA INDUSTRIALIZACAO",
             "RODOVIA SP 107, SN, KM 32 E 800 METROS, S/N - STA CRUZ DA BOA VISTA - CEP:13160-000 - ARTUR NOGUEIRA - SP",
             "TEL: (19)3802-1488",
             "RECEBEMOS DE PLASTICOS SANTANA LTDA OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO",
             "EMISSÃO: 05/07/2019 - DEST. / REM.: DISTRIBUIDORA MODENUTI COM UTENS DOMEST LTDA - VALOR TOTAL: R$ 62.086,89",
             "NF-E NÃO ENVIADA PARA SEFAZ",
             "187006530115",
         })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Never sent: neither the protocol caption nor the consultation texts.
    EXPECT_FALSE(texto.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Consulta de autenticidade")));
    EXPECT_EQ(BarrasPdf(pdf, tmp), QStringLiteral("35190755773964000164550020001169151378998522"));
    const QString info = Rodar(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("DANFE - Nota fiscal nº 000.116.915"))) << info.toStdString();
    // Every page's field counts to the PDF's page count; the items' codes
    // come once each, in the note's order, across the pages.
    const int paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    ASSERT_GE(paginas, 2);
    for (int p = 1; p <= paginas; ++p)
        EXPECT_TRUE(texto.contains(QStringLiteral("fl. %1/%2").arg(p).arg(paginas))) << p;
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    QStringList codigos;
    for (const report::Page& pg : doc.pages)
        for (const report::Item& i : pg.items)
            if (i.kind == report::Item::Kind::Text && std::abs(EmPixels(i.rect.left() - danfe.MargemEsquerda()) - 2) < 0.5 &&
                QRegularExpression(QStringLiteral("^\\d+$")).match(i.text).hasMatch())
                codigos << i.text;
    QStringList esperados;
    for (int i = 0; i < nfe.Det.Count(); ++i) esperados << nfe.Det.Items(i).Prod.cProd;
    EXPECT_EQ(codigos, esperados);
}

// A print of a corpus NF-e file as the window makes it: a copy in a
// temporary folder of the file whose name starts with the number and "_"
// (empty when it cannot be made), and the previews recorded there as PDFs.
struct ImpressaoDoCorpus {
    explicit ImpressaoDoCorpus(const char* numero) {
        const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
        const QString nome = pasta.entryList({QLatin1String(numero) + QStringLiteral("_*.xml")}, QDir::Files).value(0);
        const QString destino = tmp.file(QLatin1String(numero) + QStringLiteral(".xml"));
        if (!nome.isEmpty() && QFile::copy(pasta.filePath(nome), destino)) copia = destino;
    }
    testsupport::TempFolder tmp;
    report::RecordingPreviews gravador{tmp.path()};
    report::PreviewsScope escopo{gravador};
    QString copia;
};

// Page 1's key box: the frame around the "CHAVE DE ACESSO" caption.
QRectF CaixaDaChave(const report::Document& doc) {
    QRectF legenda, caixa;
    const auto& itens = doc.pages.at(0).items;
    for (const report::Item& i : itens)
        if (i.kind == report::Item::Kind::Text && i.text == QLatin1String("CHAVE DE ACESSO")) legenda = i.rect;
    for (const report::Item& i : itens)
        if (i.kind == report::Item::Kind::Frame && i.rect.contains(legenda.center()) &&
            (caixa.isNull() || i.rect.width() * i.rect.height() < caixa.width() * caixa.height()))
            caixa = i.rect;
    return caixa;
}

// The bars inside page 1's key box, as one rectangle.
QRectF BarrasDaChave(const report::Document& doc) {
    const QRectF caixa = CaixaDaChave(doc);
    QRectF barras;
    for (const report::Item& i : doc.pages.at(0).items)
        if (i.kind == report::Item::Kind::Bar && caixa.contains(i.rect)) barras = barras.united(i.rect);
    return barras;
}

// The red texts of page 1's key box in reading order, joined by blanks.
QString TextoDoEstado(const report::Document& doc) {
    const QRectF caixa = CaixaDaChave(doc);
    QStringList r;
    for (const report::Item& i : doc.pages.at(0).items)
        if (i.kind == report::Item::Kind::Text && i.font.color == 0xffff0000 && caixa.intersects(i.rect)) r << i.text;
    return r.join(QLatin1Char(' '));
}

// The words pdftotext reads on page 1, with their places in mm.
struct Palavra {
    QString texto;
    QRectF lugar;
};
std::vector<Palavra> PalavrasPdf(const QString& pdf) {
    const QString html = Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                             QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Palavra> r;
    const double mm = 25.4 / 72;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        r.push_back({t, QRectF(QPointF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm),
                               QPointF(m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm))});
    }
    return r;
}

struct Situacao {
    int cStat;
    const char* xMotivo;
    const char* estado;      // the state text in the key box, "" for none
    bool protocolo;          // caption and value printed
    int vezes;               // the state text printed: key box and banner
};

// The state table by status code, with 150 read as authorised and 303 as
// denied.
const Situacao kSituacoes[] = {
    {100, "Autorizado o uso da NF-e", "", true, 0},
    {150, "Autorizado o uso da NF-e, autorizacao fora de prazo", "", true, 0},
    {101, "Cancelamento de NF-e homologado", "NF-e CANCELADA", true, 1},
    {302, "Uso Denegado: Irregularidade fiscal do destinatario", "NF-e DENEGADA", true, 2},
    {303, "Uso Denegado: Destinatario nao habilitado", "NF-e DENEGADA", true, 2},
    {217, "Rejeicao: NF-e nao consta na base de dados da SEFAZ", "Rejeicao: NF-e nao consta na base de dados da SEFAZ", false, 1},
    {0, "", "NF-E NÃO ENVIADA PARA SEFAZ", false, 1},
};

TEST(DanfeRetrato, StateTextAndProtocolRowFollowTheStatusCode) {
    const testsupport::TempFolder tmp;
    for (const Situacao& s : kSituacoes) {
        TNFe nfe;
        Pequena(nfe);
        nfe.procNFe.cStat = s.cStat;
        nfe.procNFe.xMotivo = QString::fromUtf8(s.xMotivo);
        if (s.cStat > 0) {
            nfe.procNFe.nProt = QStringLiteral("131200000000001");
            nfe.procNFe.dhRecbto = Em(2020, 1, 20, 10, 15, 30);
        }
        TLmqNFeDANFeRL danfe;
        const QString texto = TextoPdf(Pdf(nfe, danfe, tmp));
        const std::string rotulo = std::to_string(s.cStat);
        const QString estado = QString::fromUtf8(s.estado);
        for (const QString& outro : {QStringLiteral("NF-e CANCELADA"), QStringLiteral("NF-e DENEGADA"),
                                     QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ"), QStringLiteral("Rejeicao")})
            EXPECT_EQ(texto.contains(outro), !estado.isEmpty() && estado.startsWith(outro)) << rotulo << " " << outro.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")), s.protocolo) << rotulo;
        EXPECT_EQ(texto.contains(QStringLiteral("131200000000001 20/01/2020 10:15:30")), s.protocolo)
            << rotulo << "\n" << texto.toStdString();
        // The consultation texts give their place in the key box to a state text.
        EXPECT_EQ(texto.contains(QStringLiteral("Consulta de autenticidade no portal nacional da NF-e")),
                  s.cStat > 0 && estado.isEmpty())
            << rotulo;
        const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
        EXPECT_EQ(TextoDoEstado(doc), estado) << rotulo;
        // A banner outside the key box repeats it.
        int vezes = estado.isEmpty() ? 0 : int(TextoDoEstado(doc) == estado);
        for (const report::Item& i : doc.pages.at(0).items)
            if (i.kind == report::Item::Kind::Text && i.text == estado && !CaixaDaChave(doc).intersects(i.rect)) ++vezes;
        EXPECT_EQ(vezes, s.vezes) << rotulo;
        // The key's bars stay readable over the state text.
        EXPECT_EQ(BarrasPdf(tmp.file(QStringLiteral("danfe.pdf")), tmp),
                  QStringLiteral("31200112345678000195550010000001231000001234"))
            << rotulo;
    }
}

// A rejected note's reason, from the corpus file the authority rejected
// and at the protocol's longest, prints whole in the key box: wrapped in
// smaller type under the key, off the bars, which stay readable.
TEST(DanfeRetrato, ARejectionReasonPrintsWholeInTheKeyBoxOffTheBars) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    ImpressaoDoCorpus impressao("11");
    ASSERT_FALSE(impressao.copia.isEmpty());

    // 255 characters of words numbered in order, so a lost, cut or moved
    // word shows.
    QString longo = QStringLiteral("Rejeição:");
    for (int n = 1; longo.size() < 255; ++n) longo += QStringLiteral(" motivo%1").arg(n);
    longo = longo.left(255).trimmed();
    ASSERT_GE(longo.size(), 254);

    struct Caso {
        const char* nome;
        QString motivo;  // empty: the corpus file's own
        QString chave;
    };
    const Caso casos[] = {
        {"corpus 11", {}, QStringLiteral("26140211156983000176550010000000491000000496")},
        {"255 caracteres", longo, QStringLiteral("31200112345678000195550010000001231000001234")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TLmqNFe lmq;
        TLmqNFeDANFeRL danfe;
        QString motivo = c.motivo;
        if (motivo.isEmpty()) {
            ASSERT_TRUE(lmq.NotasFiscais().LoadFromFile(impressao.copia));
            motivo = lmq.NotasFiscais().Items(0).NFe.procNFe.xMotivo;
            EXPECT_EQ(motivo, QStringLiteral("Rejeição: NF-e não consta na base de dados da Secretaria de Fazenda Estadual"));
            danfe.SetLmqNFe(&lmq);
            danfe.ImprimirDANFE();
        } else {
            TNFe nfe;
            Pequena(nfe);
            nfe.procNFe.cStat = 217;
            nfe.procNFe.xMotivo = motivo;
            danfe.ImprimirDANFE(&nfe);
        }
        ASSERT_FALSE(impressao.gravador.pdfs().isEmpty());
        const QString pdf = impressao.gravador.pdfs().last();
        const report::Document& doc = impressao.gravador.last();
        const QRectF caixa = CaixaDaChave(doc);
        const QRectF barras = BarrasDaChave(doc);
        ASSERT_FALSE(caixa.isNull());
        ASSERT_FALSE(barras.isNull());

        // In the document: red, the smallest type the report prints or larger.
        EXPECT_EQ(TextoDoEstado(doc), motivo);
        for (const report::Item& i : doc.pages.at(0).items)
            if (i.kind == report::Item::Kind::Text && i.font.color == 0xffff0000 && caixa.intersects(i.rect)) {
                EXPECT_GE(i.font.points, 5.0) << i.text.toStdString();
                EXPECT_TRUE(caixa.contains(i.rect)) << i.text.toStdString();
            }

        // Read back from the PDF: every word of the reason, in order, inside
        // the key box and below the bars.
        QStringList lidas;
        for (const Palavra& p : PalavrasPdf(pdf)) {
            if (!caixa.contains(p.lugar.center()) || p.lugar.top() < barras.bottom() - 0.5) continue;
            if (!motivo.contains(p.texto)) continue;  // the key and its caption
            lidas << p.texto;
            EXPECT_TRUE(caixa.adjusted(-0.3, -0.3, 0.3, 0.3).contains(p.lugar)) << p.texto.toStdString();
            EXPECT_FALSE(p.lugar.intersects(barras)) << p.texto.toStdString();
        }
        EXPECT_EQ(lidas.join(QLatin1Char(' ')), motivo);
        for (const Palavra& p : PalavrasPdf(pdf))
            EXPECT_FALSE(p.lugar.intersects(barras) && motivo.contains(p.texto)) << p.texto.toStdString();
        EXPECT_FALSE(TextoPdf(pdf).contains(QStringLiteral("…")));
        EXPECT_EQ(BarrasPdf(pdf, impressao.tmp), c.chave);
        EXPECT_FALSE(testsupport::RenderFirstPage(pdf, QStringLiteral("danfe_rejeitada_%1").arg(c.motivo.isEmpty() ? 11 : 255))
                         .isEmpty());
    }
}

TEST(DanfeRetrato, NumberAndSeriesAreZeroFilledInBoxAndStub) {
    TNFe nfe;
    Pequena(nfe);
    TLmqNFeDANFeRL danfe;
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    const QStringList textos = doc.texts();
    EXPECT_EQ(textos.count(QStringLiteral("Nº 000000123")), 2);
    EXPECT_EQ(textos.count(QStringLiteral("SÉRIE 001")), 2);
    EXPECT_EQ(doc.title, QStringLiteral("31200112345678000195550010000001231000001234"));
    EXPECT_EQ(TituloPDF(nfe), QStringLiteral("DANFE - Nota fiscal nº 000.000.123"));
}

TEST(DanfeRetrato, AFileNameIsRequiredForThePdf) {
    TNFe nfe;
    Pequena(nfe);
    TLmqNFeDANFeRL danfe;
    try {
        TfrlDANFeRLRetrato::SalvarPDF(danfe, nfe, QStringLiteral("   "));
        ADD_FAILURE() << "no error";
    } catch (const ErroPDF& e) {
        EXPECT_STREQ(e.what(), "Erro ao gerar PDF. Arquivo não informado");
    }
}

// Printed in a printer's contingency form (FS-DA): the data of the note the
// contingency key worked out by hand for these values, its bars, and the
// notice with the entry time and reason.
TEST(DanfeRetrato, SecurityFormContingencyPrintsItsKeyAndNotice) {
    TNFe nfe;
    Pequena(nfe);
    nfe.Ide.tpEmis = TpcnTipoEmissao::teFSDA;
    nfe.Ide.dEmi = Em(2021, 3, 5, 8, 0, 0);
    nfe.Ide.dhCont = Em(2021, 3, 5, 7, 45, 10);
    nfe.Ide.xJust = QStringLiteral("Falha na conexao com a SEFAZ");
    nfe.Dest.EnderDest.UF = QStringLiteral("SP");
    nfe.Dest.EnderDest.cMun = 3550308;
    nfe.Emit.EnderEmit.cMun = 4106902;
    nfe.Dest.CNPJCPF = QStringLiteral("12345678000195");
    nfe.Total.ICMSTot.vNF = Moeda{12345600, -4};
    nfe.Total.ICMSTot.vICMS = Moeda{100000, -4};
    TLmqNFeDANFeRL danfe;
    const testsupport::TempFolder tmp;
    const QString pdf = Pdf(nfe, danfe, tmp);
    const QString texto = TextoPdf(pdf);
    for (const char* esperado : {
             "DADOS DA NF-E",
             "3551 2345 6780 0019 5000 0000 0123 4561 2055",
             "DANFE em Contingência - Impresso em decorrência de problemas técnicos",
             "Data / Hora da entrada em contingência: 05/03/2021 07:45:10 Motivo contingência: Falha na conexao com a SEFAZ",
         })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")));
    const QStringList codigos = BarrasPdf(pdf, tmp).split(QLatin1Char('\n'));
    EXPECT_TRUE(codigos.contains(QStringLiteral("31200112345678000195550010000001231000001234"))) << codigos.join(' ').toStdString();
    EXPECT_TRUE(codigos.contains(QStringLiteral("355123456780001950000000012345612055"))) << codigos.join(' ').toStdString();
}


// Issued through the national contingency (DPEC): the two consultation
// lines; without an authorisation the notice and the EPEC registration from
// the setting, with one the protocol and its time and no notice.
TEST(DanfeRetrato, DpecPrintsTheRegistrationUntilAuthorised) {
    const testsupport::TempFolder tmp;
    TNFe nfe;
    Pequena(nfe);
    nfe.Ide.tpEmis = TpcnTipoEmissao::teDPEC;
    TLmqNFeDANFeRL danfe;
    danfe.Protocolo = QStringLiteral("891200000000077");
    QString texto = TextoPdf(Pdf(nfe, danfe, tmp));
    for (const char* esperado : {"DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do Brasil",
                                 "NÚMERO DE REGISTRO DO EPEC", "891200000000077",
                                 "Consulta de autenticidade no portal nacional da NF-e", "www.nfe.fazenda.gov.br/portal"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("ou no site da Sefaz Autorizadora")));

    nfe.procNFe.cStat = 100;
    nfe.procNFe.nProt = QStringLiteral("131200000000001");
    nfe.procNFe.dhRecbto = Em(2020, 1, 21, 8, 5, 0);
    texto = TextoPdf(Pdf(nfe, danfe, tmp));
    EXPECT_TRUE(texto.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("131200000000001 21/01/2020 08:05:00"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("DPEC regularmente recebida")));
    EXPECT_FALSE(texto.contains(QStringLiteral("NÚMERO DE REGISTRO DO EPEC")));
    EXPECT_FALSE(texto.contains(QStringLiteral("891200000000077")));
}

// The element of that name in the page-1 heading, the heading of the
// following pages or the page footer.
const report::Element* Elemento(const report::Layout& l, const QString& nome) {
    for (const report::Band* b : {&l.firstPageHeader, &l.pageHeader, &l.pageFooter})
        for (const report::Element& e : b->elements)
            if (e.name == nome) return &e;
    return nullptr;
}


// A PNG of the given size, as the characters of a text (one a byte).
QString LogoComoTexto(int largura, int altura) {
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::black);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return QString::fromLatin1(png);
}

TEST(DanfeRetrato, IssuerBoxWithAndWithoutLogo) {
    TNFe nfe;
    Pequena(nfe);
    {
        // No logo: the address takes the name's left and width, in 7 points
        // for the size 0.
        TLmqNFeDANFeRL danfe;
        danfe.Fonte.TamanhoFonteEndereco = 0;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const report::Element* nome = Elemento(form.Layout(), QStringLiteral("rlmEmitente"));
        const report::Element* endereco = Elemento(form.Layout(), QStringLiteral("rlmEndereco"));
        ASSERT_TRUE(nome && endereco);
        EXPECT_DOUBLE_EQ(endereco->rect.left(), nome->rect.left());
        EXPECT_DOUBLE_EQ(endereco->rect.width(), nome->rect.width());
        EXPECT_DOUBLE_EQ(endereco->font.points, 7);
        EXPECT_EQ(Elemento(form.Layout(), QStringLiteral("rliLogo")), nullptr);
        // No complement: the blank after the number and the dash's.
        EXPECT_TRUE(endereco->text.startsWith(
            QStringLiteral("RUA A, 10  - CENTRO - CEP:30110-000 - BELO HORIZONTE - MG\nTEL: ")))
            << endereco->text.toStdString();
    }
    {
        // Picture bytes held in the setting: drawn beside a narrower address.
        TLmqNFeDANFeRL danfe;
        danfe.Logo = LogoComoTexto(67, 63);
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const report::Element* logo = Elemento(form.Layout(), QStringLiteral("rliLogo"));
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->image.size(), QSize(67, 63));
        EXPECT_NEAR(EmPixels(Elemento(form.Layout(), QStringLiteral("rlmEndereco"))->rect.left()), 80, 1e-9);
        const report::Document doc = form.Gerar();
        const auto imagens = std::count_if(doc.pages[0].items.begin(), doc.pages[0].items.end(),
                                           [](const report::Item& i) {
                                               return i.kind == report::Item::Kind::Image && i.text == QLatin1String("logo");
                                           });
        EXPECT_EQ(imagens, 1);
    }
    {
        // Logo above the name: its frame at 8, 16 inside the heading (a
        // picture of the frame's proportions fills it exactly).
        TLmqNFeDANFeRL danfe;
        danfe.Logo = LogoComoTexto(129, 21);
        danfe.LogoemCima = true;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const report::Element* logo = nullptr;
        for (const report::Element& e : form.Layout().pageHeader.elements)
            if (e.name == QLatin1String("rliLogo")) logo = &e;
        ASSERT_NE(logo, nullptr);
        EXPECT_NEAR(EmPixels(logo->rect.left()), 8, 1e-9);
        EXPECT_NEAR(EmPixels(logo->rect.top()), 16, 1e-9);
        EXPECT_NEAR(EmPixels(logo->rect.width()), 258, 1e-9);
        EXPECT_NEAR(EmPixels(logo->rect.height()), 42, 1e-9);
    }
    {
        // A text that is neither a file nor a picture: no logo, no error.
        TLmqNFeDANFeRL danfe;
        danfe.Logo = QStringLiteral("/nao/existe/logo.bmp");
        const TfrlDANFeRLRetrato form(nfe, danfe);
        EXPECT_EQ(Elemento(form.Layout(), QStringLiteral("rliLogo")), nullptr);
        QImage img(3, 3, QImage::Format_RGB32);
        EXPECT_FALSE(TDFeReportFortes::CarregarLogo(img, danfe.Logo));
        EXPECT_TRUE(img.isNull());
    }
}

TEST(DanfeRetrato, CourierNewPrintsInTheMonoFaceWithASmallerNumber) {
    TNFe nfe;
    Pequena(nfe);
    TLmqNFeDANFeRL danfe;
    danfe.Fonte.Nome = TNomeFonte::nfCourierNew;
    const TfrlDANFeRLRetrato form(nfe, danfe);
    const report::Element* caixa = Elemento(form.Layout(), QStringLiteral("rllNumNF1"));
    const report::Element* canhoto = Elemento(form.Layout(), QStringLiteral("rllNumNF0"));
    ASSERT_TRUE(caixa && canhoto);
    // Both 13 pixels bold, less a point for Courier; the box's three more.
    EXPECT_DOUBLE_EQ(canhoto->font.points, 13 * 0.75 - 1);
    EXPECT_DOUBLE_EQ(caixa->font.points, canhoto->font.points - 3);
    const testsupport::TempFolder tmp;
    const QString fontes = Rodar(QStringLiteral("pdffonts"), {Pdf(nfe, danfe, tmp)});
    EXPECT_TRUE(fontes.contains(QStringLiteral("LiberationMono"))) << fontes.toStdString();
    EXPECT_FALSE(fontes.contains(QStringLiteral("LiberationSerif"))) << fontes.toStdString();
}

TEST(DanfeRetrato, FormattedKeyShrinksUntilItFitsItsBox) {
    TNFe nfe;
    Pequena(nfe);
    for (TNomeFonte f : {TNomeFonte::nfArial, TNomeFonte::nfTimesNewRoman, TNomeFonte::nfCourierNew}) {
        TLmqNFeDANFeRL danfe;
        danfe.Fonte.Nome = f;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const QString chave = QStringLiteral("3120 0112 3456 7800 0195 5500 1000 0001 2310 0000 1234");
        const report::Element* e = nullptr;
        for (const report::Element& x : form.Layout().pageHeader.elements)
            if (x.text == chave) e = &x;
        ASSERT_NE(e, nullptr) << int(f);
        // Its right edge plus 10 pixels stays inside the box's right edge
        // (740), measured from its left at 436; a point more would not fit
        // unless it kept its starting size.
        EXPECT_LE(EmPixels(report::TextWidth(e->font, chave)) + 436 + 10, 740.0 + 1e-9) << int(f);
        report::FontSpec maior = e->font;
        maior.points += 1;
        // The data values' 8 points; Courier takes a point from every value
        // and one more from the key.
        const double inicial = f == TNomeFonte::nfCourierNew ? 6 : 8;
        if (e->font.points < inicial) EXPECT_GT(EmPixels(report::TextWidth(maior, chave)) + 436 + 10, 740.0) << int(f);
    }
    // Bold Arial at 12 points is wider than the box: it must shrink.
    TLmqNFeDANFeRL arial;
    arial.Fonte.Nome = TNomeFonte::nfArial;
    arial.Fonte.Negrito = true;
    arial.Fonte.TamanhoFonteDemaisCampos = 12;
    const TfrlDANFeRLRetrato form(nfe, arial);
    bool achou = false;
    for (const report::Element& x : form.Layout().pageHeader.elements)
        if (x.text.startsWith(QStringLiteral("3120 0112"))) {
            achou = true;
            EXPECT_LT(x.font.points, 12);
            EXPECT_LE(EmPixels(report::TextWidth(x.font, x.text)) + 436 + 10, 740.0 + 1e-9);
        }
    EXPECT_TRUE(achou);
}

TEST(DanfeRetrato, ContinuousFormLeavesThePrintedPartsOut) {
    TNFe nfe;
    Pequena(nfe);
    TLmqNFeDANFeRL danfe;
    danfe.FormularioContinuo = true;
    const testsupport::TempFolder tmp;
    const QString pdf = Pdf(nfe, danfe, tmp);
    const QString texto = TextoPdf(pdf);
    for (const char* fora : {"DANFE ", "DOCUMENTO AUXILIAR DA", "CHAVE DE ACESSO", "IDENTIFICAÇAO DO EMITENTE", "0 - ENTRADA",
                             "RECEBEMOS DE"})
        EXPECT_FALSE(texto.contains(QString::fromUtf8(fora))) << fora << "\n" << texto.toStdString();
    for (const char* fica : {"Nº 000000123", "SÉRIE 001", "3120 0112 3456 7800 0195 5500 1000 0001 2310 0000 1234", "REMESSA"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(fica))) << fica << "\n" << texto.toStdString();
    EXPECT_EQ(BarrasPdf(pdf, tmp), QStringLiteral("31200112345678000195550010000001231000001234"));
    // The heading's data rows keep their box and its four lines; of the
    // printed parts above them (issuer, DANFE and key boxes) no frame stays.
    for (bool continuo : {false, true}) {
        danfe.FormularioContinuo = continuo;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const report::Band& cabecalho = form.Layout().pageHeader;
        int quadros = 0, linhas = 0, acima = 0;
        for (const report::Element& e : cabecalho.elements) {
            const double topo = EmPixels(e.rect.top());
            if (e.kind == report::Element::Kind::Frame && topo < 115) ++acima;
            if (e.kind == report::Element::Kind::Frame && std::abs(topo - 116) < 0.5) ++quadros;
            if (e.kind == report::Element::Kind::Line && topo >= 115.5 && topo <= 116 + 2 * danfe.AltLinhaComun) ++linhas;
        }
        EXPECT_EQ(quadros, 1) << continuo;
        EXPECT_EQ(linhas, 4) << continuo;
        EXPECT_EQ(acima == 0, continuo) << acima;
    }
}

// The stub at the page's foot: the cutting line right above it, both on
// page 1 only; the heading then opens the page.
TEST(DanfeRetrato, StubAtTheFootWithTheCuttingLineAboveIt) {
    TNFe nfe;
    Pequena(nfe);
    TLmqNFeDANFeRL danfe;
    danfe.PosCanhoto = TPosRecibo::prRodape;
    const TfrlDANFeRLRetrato form(nfe, danfe);
    const report::Document doc = form.Gerar();
    ASSERT_EQ(doc.pageCount(), 1);
    double declaracao = -1, cabecalho = -1, corte = -1;
    for (const report::Item& i : doc.pages[0].items) {
        if (i.kind == report::Item::Kind::Text && i.text.startsWith(QStringLiteral("RECEBEMOS DE"))) declaracao = i.rect.top();
        if (i.kind == report::Item::Kind::Text && i.text == QString::fromUtf8("IDENTIFICAÇAO DO EMITENTE")) cabecalho = i.rect.top();
        // The dashes of the cutting line: short horizontal lines.
        if (i.kind == report::Item::Kind::Line && i.rect.height() == 0 && std::abs(i.rect.width() - report::PixelsToMm(4)) < 1e-9)
            corte = i.rect.top();
    }
    ASSERT_GT(declaracao, 0);
    ASSERT_GT(corte, 0);
    // Heading at the top margin, the stub low on the page under the line.
    EXPECT_NEAR(cabecalho, danfe.MargemSuperior() + report::PixelsToMm(3), 0.5);
    EXPECT_GT(corte, 200);
    EXPECT_GT(declaracao, corte);
    EXPECT_NEAR(declaracao - corte, report::PixelsToMm(16 - 6 + 4), 0.5);
}

TEST(DanfeRetrato, BarcodeStubCarriesTheKey) {
    TNFe nfe;
    Pequena(nfe);
    TLmqNFeDANFeRL danfe;
    danfe.PosCanhotoLayout = TPosReciboLayout::prlBarra;
    const testsupport::TempFolder tmp;
    const QString pdf = Pdf(nfe, danfe, tmp);
    // The stub alone: the top margin (8 mm) and its 85 pixels are 360 dots
    // at 300 dpi, the heading's bars start below 410.
    EXPECT_EQ(BarrasPdf(pdf, tmp, 400), QStringLiteral("31200112345678000195550010000001231000001234"));
    const QString texto = TextoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("DATA DE RECEBIMENTO"))) << texto.toStdString();
    EXPECT_EQ(TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts().count(QStringLiteral("Nº 000000123")), 2);
}

TEST(DanfeRetrato, PdfInformationOfCorpus01) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    QFile f(pasta.filePath(pasta.entryList({QStringLiteral("01_*.xml")}, QDir::Files).value(0)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TNFe nfe;
    nfe.SetXMLString(QString::fromUtf8(f.readAll()));
    TLmqNFeDANFeRL danfe;
    const testsupport::TempFolder tmp;
    const QString info = Rodar(QStringLiteral("pdfinfo"), {Pdf(nfe, danfe, tmp)});
    for (const char* esperado : {"DANFE - Nota fiscal nº 000.116.915",
                                 "Número:000.116.915; Data de emissão: 05/07/2019; Destinatário: DISTRIBUIDORA MODENUTI "
                                 "COM UTENS DOMEST LTDA; CNPJ: 01611823000116; Valor total: 62.086,89",
                                 "Author:          Lumarquete", "Creator:         Lumarquete"})
        EXPECT_TRUE(info.contains(QString::fromUtf8(esperado))) << esperado << "\n" << info.toStdString();
}

TEST(DanfeRetrato, PdfFileNames) {
    TNFe nfe;
    Pequena(nfe);
    TLmqNFeDANFeRL danfe;
    {
        // A name without folder lands in the program folder.
        const testsupport::ProgramFolder programa;
        const QString nome = QStringLiteral("retrato_teste.pdf");
        TfrlDANFeRLRetrato::SalvarPDF(danfe, nfe, nome);
        EXPECT_TRUE(QFileInfo::exists(programa.file(nome)));
        EXPECT_FALSE(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(nome)));
    }
    // Missing folders are made.
    const testsupport::TempFolder tmp;
    const QString fundo = tmp.file(QStringLiteral("a/b/c.pdf"));
    TfrlDANFeRLRetrato::SalvarPDF(danfe, nfe, fundo);
    EXPECT_TRUE(QFileInfo::exists(fundo));
    // A stream gets the same PDF, emptied first.
    QBuffer buffer;
    buffer.setData(QByteArray(100000, 'x'));
    TfrlDANFeRLRetrato::StreamPDF(danfe, nfe, buffer);
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
    EXPECT_FALSE(buffer.data().contains("xxxx"));
}

// A printer that records what the job asked of it.
class ImpressoraGravada : public TImpressoraDANFe {
public:
    QString Nome() const override { return nome; }
    void Selecionar(const QString& n) override {
        nome = n;
        chamadas << QStringLiteral("Selecionar ") + n;
    }
    bool SuportaDuplex() const override { return true; }
    void DesligarDuplex() override { chamadas << QStringLiteral("DesligarDuplex"); }
    int Copias() const override { return copias; }
    void SetCopias(int c) override {
        copias = c;
        chamadas << QStringLiteral("SetCopias %1").arg(c);
    }
    bool Dialogo() override {
        chamadas << QStringLiteral("Dialogo");
        return true;
    }
    bool Imprimir(const std::vector<const report::Document*>& docs) override {
        chamadas << QStringLiteral("Imprimir %1").arg(docs.size());
        return true;
    }
    QString nome = QStringLiteral("Padrao");
    int copias = 1;
    QStringList chamadas;
};

struct ImpressoraScope {
    explicit ImpressoraScope(TImpressoraDANFe& i) : antes(SetImpressoraDANFe(&i)) {}
    ~ImpressoraScope() { SetImpressoraDANFe(antes); }
    TImpressoraDANFe* antes;
};

// Two notes of the set in one preview: one document whose second note
// numbers its pages from 1, the proposed PDF named after the last key.
TEST(DanfeRetrato, TheSetPrintsInOneJob) {
    const testsupport::TempFolder tmp;
    report::RecordingPreviews gravador(tmp.path());
    const report::PreviewsScope escopo(gravador);
    ImpressoraGravada impressora;
    const ImpressoraScope escopoImpressora(impressora);
    TLmqNFe lmq;
    TNFe& a = lmq.NotasFiscais().Add().NFe;
    Pequena(a);
    TNFe& b = lmq.NotasFiscais().Add().NFe;
    Pequena(b);
    b.Ide.nNF = 124;
    b.infNFe.ID = QStringLiteral("NFe31200112345678000195550010000001241000001235");
    TLmqNFeDANFeRL danfe;
    danfe.SetLmqNFe(&lmq);
    danfe.SetPathPDF(tmp.file(QStringLiteral("saida")));
    danfe.ImprimirDANFE();
    ASSERT_EQ(gravador.count(), 1);
    const report::Document& doc = gravador.last();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_TRUE(doc.pageLines(0).join(' ').contains(QStringLiteral("Nº 000000123")));
    EXPECT_TRUE(doc.pageLines(1).join(' ').contains(QStringLiteral("Nº 000000124")));
    EXPECT_TRUE(doc.pageLines(1).join(' ').contains(QStringLiteral("fl. 1/1"))) << doc.pageLines(1).join('\n').toStdString();
    EXPECT_EQ(doc.suggestedFolder, tmp.file(QStringLiteral("saida")) + QLatin1Char('/'));
    EXPECT_EQ(doc.suggestedFileName, QStringLiteral("31200112345678000195550010000001241000001235-nfe.pdf"));
    const QString texto = TextoPdf(gravador.pdfs().front());
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº 000000124")));
    // With a preview neither the dialog nor the printer.
    EXPECT_EQ(impressora.chamadas, QStringList({QStringLiteral("DesligarDuplex")}));

    // One note of the set; any layout kind prints the portrait one.
    danfe.SetTipoDANFE(TpcnTipoImpressao::tiNFCe);
    danfe.ImprimirDANFE(&b);
    ASSERT_EQ(gravador.count(), 2);
    EXPECT_EQ(gravador.last().pageCount(), 1);
    EXPECT_TRUE(gravador.last().texts().contains(QStringLiteral("Nº 000000124")));
    // The preview's caption is the DANFE's; the proposed PDF names the key.
    EXPECT_EQ(gravador.last().title, QStringLiteral("DANFe"));
    EXPECT_EQ(gravador.last().suggestedFileName, QStringLiteral("31200112345678000195550010000001241000001235-nfe.pdf"));
}

// A file of many notes, each in its envelope: one page a note in the
// preview and in its PDF, each note read for its turn and folded again
// once its page is laid out.
TEST(DanfeRetrato, AFileOfManyNotesPrintsANoteAtATime) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    QFile origem(QDir(testsupport::corpusDir())
                     .filePath(QStringLiteral("nfe/06_35260632409620000175550010000047661421415064-procNFe.xml")));
    ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
    QString nota = QString::fromUtf8(origem.readAll());
    nota.remove(QRegularExpression(QStringLiteral("^<\\?xml[^>]*\\?>")));
    ASSERT_TRUE(nota.contains(QStringLiteral("<nNF>4766</nNF>")));
    const testsupport::TempFolder tmp;
    const QString arquivo = tmp.file(QStringLiteral("lote.xml"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote>");
        for (int i = 1; i <= 5; ++i)
            f.write(QString(nota).replace(QStringLiteral("<nNF>4766</nNF>"), QStringLiteral("<nNF>%1</nNF>").arg(i)).toUtf8());
        f.write("</lote>");
    }
    report::RecordingPreviews gravador(tmp.path());
    const report::PreviewsScope escopo(gravador);
    TLmqNFe lmq;
    TNotasFiscais& notas = lmq.NotasFiscais();
    ASSERT_TRUE(notas.LoadFromFile(arquivo));
    ASSERT_EQ(notas.Count(), 5);
    TLmqNFeDANFeRL danfe;
    danfe.SetLmqNFe(&lmq);
    danfe.SetPathPDF(tmp.file(QStringLiteral("saida")));
    danfe.ImprimirDANFE();
    ASSERT_EQ(gravador.count(), 1);
    const report::Document& doc = gravador.last();
    ASSERT_EQ(doc.pageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(doc.pageLines(i).join(' ').contains(QStringLiteral("Nº 00000000%1").arg(i + 1))) << i;
        EXPECT_TRUE(notas.Dobrada(i)) << i << ": the note held after its page";
    }
    ASSERT_EQ(gravador.pdfs().size(), 1);
    EXPECT_EQ(testsupport::PdfPageCount(gravador.pdfs().front()), 5);
    // A note the caller reads before the print stays read.
    EXPECT_EQ(notas.Items(2).NFe.Ide.nNF, 3);
    danfe.ImprimirDANFE();
    EXPECT_FALSE(notas.Dobrada(2));
    EXPECT_TRUE(notas.Dobrada(1));
}

struct CasoImpressao {
    bool preview, setup;
    int copias;
    const char* impressora;
    QStringList chamadas;
};

TEST(DanfeRetrato, PrinterSettingsOfAJob) {
    const testsupport::TempFolder tmp;
    report::RecordingPreviews gravador(tmp.path());
    const report::PreviewsScope escopo(gravador);
    TNFe nfe;
    Pequena(nfe);
    const CasoImpressao casos[] = {
        // No copies: the printer is left as it is.
        {false, false, 0, "Outra", {QStringLiteral("Imprimir 1")}},
        // The named printer, one-sided, the copies; the dialog only
        // without preview.
        {false, true, 2, "Outra",
         {QStringLiteral("Selecionar Outra"), QStringLiteral("DesligarDuplex"), QStringLiteral("SetCopias 2"),
          QStringLiteral("Dialogo"), QStringLiteral("Imprimir 1")}},
        {true, true, 1, "", {QStringLiteral("DesligarDuplex")}},
        {false, false, 1, "Padrao", {QStringLiteral("DesligarDuplex"), QStringLiteral("Imprimir 1")}},
    };
    for (const CasoImpressao& c : casos) {
        ImpressoraGravada impressora;
        const ImpressoraScope escopoImpressora(impressora);
        TLmqNFeDANFeRL danfe;
        danfe.MostraPreview = c.preview;
        danfe.MostraSetup = c.setup;
        danfe.SetNumCopias(c.copias);
        danfe.Impressora = QString::fromUtf8(c.impressora);
        const int antes = gravador.count();
        danfe.ImprimirDANFE(&nfe);
        EXPECT_EQ(impressora.chamadas, c.chamadas) << c.preview << c.setup << c.copias;
        EXPECT_EQ(gravador.count() - antes, c.preview ? 1 : 0);
    }
}

// Corpus 09 carries its own homologated cancellation: printed from the set
// it reads as cancelled, in the key box and in the banner, as it does with
// the renderer's mark on.
TEST(DanfeRetrato, CancelledNotesPrintAsCancelled) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    ImpressaoDoCorpus impressao("09");
    ASSERT_FALSE(impressao.copia.isEmpty());
    TLmqNFe lmq;
    ASSERT_TRUE(lmq.NotasFiscais().LoadFromFile(impressao.copia));
    TLmqNFeDANFeRL danfe;
    danfe.SetLmqNFe(&lmq);
    danfe.ImprimirDANFE();
    ASSERT_EQ(impressao.gravador.count(), 1);
    QStringList textos = impressao.gravador.last().texts();
    EXPECT_EQ(textos.count(QStringLiteral("NF-e CANCELADA")), 2) << textos.join('|').toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ")));

    TNFe nfe;
    Pequena(nfe);
    nfe.procNFe.cStat = 100;
    danfe.SetLmqNFe(nullptr);
    danfe.ImprimirDANFECancelado(&nfe);
    ASSERT_EQ(impressao.gravador.count(), 2);
    textos = impressao.gravador.last().texts();
    EXPECT_EQ(textos.count(QStringLiteral("NF-e CANCELADA")), 2);
    // The mark is gone after the print.
    danfe.ImprimirDANFE(&nfe);
    EXPECT_EQ(impressao.gravador.last().texts().count(QStringLiteral("NF-e CANCELADA")), 0);
}

// A key that is not 44 digits still prints: its bars hold the digits there
// are, and an Id without digits gives no bars.
TEST(DanfeRetrato, ShortKeysPrintWhatTheyHold) {
    const testsupport::TempFolder tmp;
    TNFe nfe;
    Pequena(nfe);
    nfe.infNFe.ID = QStringLiteral("NFe351907557739640001645500200011691513789985");
    TLmqNFeDANFeRL danfe;
    EXPECT_EQ(BarrasPdf(Pdf(nfe, danfe, tmp), tmp), QStringLiteral("351907557739640001645500200011691513789985"));
    nfe.infNFe.ID = QStringLiteral("NFe");
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    EXPECT_EQ(std::count_if(doc.pages[0].items.begin(), doc.pages[0].items.end(),
                            [](const report::Item& i) { return i.kind == report::Item::Kind::Bar; }),
              0);
    EXPECT_TRUE(doc.texts().contains(QStringLiteral("Nº 000000123")));
}

TEST(DanfeRetrato, EanColumnStaysOffInPortrait) {
    TLmqNFeDANFeRL danfe;
    danfe.SetExibeEAN(true);
    EXPECT_FALSE(danfe.ExibeEAN());
    danfe.SetTipoDANFE(TpcnTipoImpressao::tiNFCe);
    danfe.SetExibeEAN(true);
    EXPECT_TRUE(danfe.ExibeEAN());
    danfe.SetTipoDANFE(TpcnTipoImpressao::tiRetrato);
    EXPECT_FALSE(danfe.ExibeEAN());
}

struct CasoEspaco {
    const char* texto;
    int tamanho;
    const char* esperado;
};

TEST(DanfeRetrato, TextFilledWithBlanks) {
    const CasoEspaco casos[] = {
        {"ABC", 6, "ABC   "},
        {"ABCDEF", 4, "ABCD"},
        // Outer blanks go, the marks share the blanks, the remainder to
        // the last marks.
        {" A|B|C ", 8, "A  B   C"},
        {"A|B", 5, "A   B"},
        {"A|B|C|D", 9, "A B  C  D"},
    };
    for (const CasoEspaco& c : casos)
        EXPECT_EQ(PreencherTexto(QString::fromUtf8(c.texto), c.tamanho), QString::fromUtf8(c.esperado)) << c.texto;
}

TEST(DanfeRetrato, TextFittedToAWidth) {
    report::FontSpec mono;
    mono.family = QStringLiteral("Courier New");
    mono.points = 10;
    // Courier's characters are 0.6 em: 6 points each at 10 points.
    const double caractere = report::TextWidth(mono, QStringLiteral("A"));
    EXPECT_NEAR(caractere, 6 * 25.4 / 72, 0.01);
    // Room for 10.5 characters: filled to 10.
    EXPECT_EQ(TDFeReportFortes::EspacejarTextoGrafico(QStringLiteral("AB"), caractere * 10.5, mono),
              QStringLiteral("AB        "));
    // Shrinking: 20 characters into the room of 12 go down to 6 points.
    report::FontSpec f = mono;
    TDFeReportFortes::DiminuirFonteSeNecessario(f, QString(20, QLatin1Char('X')), caractere * 12, 0);
    EXPECT_DOUBLE_EQ(f.points, 6);
    // Never below the minimum.
    f = mono;
    TDFeReportFortes::DiminuirFonteSeNecessario(f, QString(20, QLatin1Char('X')), caractere * 12, 8);
    EXPECT_DOUBLE_EQ(f.points, 8);
}


QString Corpus(const char* prefixo) {
    const QDir pasta(testsupport::corpusDir() + QStringLiteral("/nfe"));
    QFile f(pasta.filePath(pasta.entryList({QString::fromUtf8(prefixo) + QStringLiteral("_*.xml")}, QDir::Files).value(0)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(DanfeDadosAdicionais, Corpus01PrintsItsInformationInTheBox) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    TNFe nfe;
    nfe.SetXMLString(Corpus("01"));
    TLmqNFeDANFeRL danfe;
    const testsupport::TempFolder tmp;
    const QString texto = TextoPdf(Pdf(nfe, danfe, tmp));
    for (const char* esperado : {"DADOS ADICIONAIS", "INFORMAÇÕES COMPLEMENTARES", "RESERVADO AO FISCO",
                                 "ST: 10 ARTIGO 313-Z15, RICMS/SP.", "ST: 00 REDUCAO DE ICMS CONF RICMS/00",
                                 "COD. CLIENTE: 5982", "PEDIDO: 19573",
                                 "DEVOLUCOES NAO SERAO ACEITAS SEM PREVIA AUTORIZACAO DO DEPTO COMERCIAL",
                                 "PEDIDO INTERNO: PED-3766 (PARCIAL)", "VAL APROX TRIBUTOS R$ 24.338,11 (39,20%) FONTE: IBPT",
                                 "Projeto Lumarquete"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // It fits: no continuation.
    EXPECT_FALSE(texto.contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
}

TEST(DanfeDadosAdicionais, FooterLinesFollowTheirSettings) {
    SetRelogioDANFe([] { return QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6)); });
    struct Caso {
        const char* usuario;
        const char* sistema;
        TpcnTipoAmbiente ambiente;
    };
    const Caso casos[] = {
        {"MARIA", "SISTEMA X", TpcnTipoAmbiente::taHomologacao},
        {"", "SISTEMA X", TpcnTipoAmbiente::taProducao},
        {"MARIA", "", TpcnTipoAmbiente::taProducao},
    };
    for (const Caso& c : casos) {
        TNFe nfe;
        Pequena(nfe);
        nfe.Ide.tpAmb = c.ambiente;
        TLmqNFeDANFeRL danfe;
        danfe.Usuario = QString::fromUtf8(c.usuario);
        danfe.Sistema = QString::fromUtf8(c.sistema);
        const QStringList textos = TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts();
        EXPECT_EQ(textos.contains(QStringLiteral("DATA / HORA DA IMPRESSÃO: 03/02/2021 04:05:06 - MARIA")), !danfe.Usuario.isEmpty())
            << c.usuario << "|" << textos.join('|').toStdString();
        EXPECT_EQ(textos.contains(QStringLiteral("SISTEMA X")), !danfe.Sistema.isEmpty()) << c.sistema;
        EXPECT_EQ(textos.contains(QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL")),
                  c.ambiente == TpcnTipoAmbiente::taHomologacao);
        EXPECT_EQ(textos.count(QStringLiteral("DADOS ADICIONAIS")), 1);
    }
    SetRelogioDANFe({});
}

// The words of the texts, in order, whatever the lines.
QStringList Palavras(const QString& texto) {
    return texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

TEST(DanfeDadosAdicionais, ALongTextGoesOnUnderItsContinuation) {
    // About 3,000 characters: "palavra1 palavra2 ..." numbered, so that
    // every word is told apart.
    QStringList lista;
    for (int i = 1; i <= 300; ++i) lista << QStringLiteral("palavra%1").arg(i);
    const QString longo = lista.join(QLatin1Char(' '));
    TNFe nfe;
    Pequena(nfe);
    nfe.InfAdic.infCpl = longo;
    {
        TLmqNFeDANFeRL danfe;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const report::Element* caixa = Elemento(form.Layout(), QStringLiteral("rlmDadosAdicionais"));
        ASSERT_NE(caixa, nullptr);
        const report::Element* resto = nullptr;
        for (const report::Element& e : form.Layout().summary.elements)
            if (e.name == QLatin1String("rlmContinuacao")) resto = &e;
        ASSERT_NE(resto, nullptr);
        // Cut at a word: the two parts hold the words in order.
        EXPECT_FALSE(caixa->text.isEmpty());
        EXPECT_EQ(Palavras(caixa->text) + Palavras(resto->text), lista);
        const report::Document doc = form.Gerar();
        ASSERT_EQ(doc.pageCount(), 2);
        const QString pagina2 = doc.pageLines(1).join(QLatin1Char(' '));
        EXPECT_TRUE(pagina2.contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
        EXPECT_TRUE(pagina2.contains(QStringLiteral("palavra300")));
        // The box's part printed on page 1 fits the box: its last word is
        // on the page and no further.
        const QString pagina1 = doc.pageLines(0).join(QLatin1Char(' '));
        EXPECT_TRUE(pagina1.contains(Palavras(caixa->text).last()));
        EXPECT_FALSE(pagina1.contains(QStringLiteral("palavra300")));
        // Page 2 repeats the heading, without the additional data.
        EXPECT_TRUE(pagina2.contains(QStringLiteral("fl. 2/2")));
        EXPECT_FALSE(pagina2.contains(QStringLiteral("DADOS ADICIONAIS")));
    }
    {
        // Allowed on page 1: the continuation follows there.
        TLmqNFeDANFeRL danfe;
        danfe.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = true;
        const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
        ASSERT_EQ(doc.pageCount(), 1);
        EXPECT_TRUE(doc.texts().contains(QStringLiteral("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES")));
    }
    {
        // Growing box: everything in it, no continuation.
        TLmqNFeDANFeRL danfe;
        danfe.ExpandirDadosAdicionaisAuto = true;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        EXPECT_EQ(Palavras(Elemento(form.Layout(), QStringLiteral("rlmDadosAdicionais"))->text), lista);
        EXPECT_FALSE(form.Layout().summary.enabled);
        // The box outgrows its 136 pixels and still holds the text: its
        // last word prints above the box's foot.
        const report::Element* quadro = Elemento(form.Layout(), QStringLiteral("rlbDadosAdicionaisQuadro"));
        ASSERT_NE(quadro, nullptr);
        EXPECT_GT(EmPixels(quadro->rect.height()), 136);
        const report::Document doc = form.Gerar();
        double fundoTexto = 0, fundoQuadro = 0;
        for (const report::Item& i : doc.pages[0].items) {
            if (i.kind == report::Item::Kind::Text && i.text.contains(QStringLiteral("palavra300"))) fundoTexto = i.rect.bottom();
            if (i.kind == report::Item::Kind::Frame && std::abs(i.rect.height() - quadro->rect.height()) < 1e-6)
                fundoQuadro = i.rect.bottom();
        }
        EXPECT_GT(fundoTexto, 0);
        EXPECT_LT(fundoTexto, fundoQuadro);
    }
    {
        // No blank to cut at: all of it goes on.
        TNFe semBranco;
        Pequena(semBranco);
        semBranco.InfAdic.infCpl = QString(3000, QLatin1Char('X'));
        TLmqNFeDANFeRL danfe;
        const TfrlDANFeRLRetrato form(semBranco, danfe);
        EXPECT_TRUE(Elemento(form.Layout(), QStringLiteral("rlmDadosAdicionais"))->text.isEmpty());
        bool inteiro = false;
        for (const report::Element& e : form.Layout().summary.elements)
            if (e.name == QLatin1String("rlmContinuacao")) inteiro = e.text == semBranco.InfAdic.infCpl;
        EXPECT_TRUE(inteiro);
    }
}

TEST(DanfeDadosAdicionais, IssqnBoxShowsWhenAskedOrWithTotalsAndMunicipalRegistration) {
    struct Caso {
        bool exibe;
        qint64 vServ;  // in cents
        const char* im;
        bool mostra;
    };
    const Caso casos[] = {
        {true, 0, "", true},
        {false, 15000, "4455", true},
        {false, 15000, "", false},
        {false, 0, "4455", false},
    };
    for (const Caso& c : casos) {
        TNFe nfe;
        Pequena(nfe);
        nfe.Total.ISSQNtot.vServ = Moeda{c.vServ, -2};
        nfe.Emit.IM = QString::fromUtf8(c.im);
        TLmqNFeDANFeRL danfe;
        danfe.ExibeDadosISSQN = c.exibe;
        const QStringList textos = TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts();
        EXPECT_EQ(textos.contains(QStringLiteral("CÁLCULO DO ISSQN")), c.mostra) << c.vServ << c.im;
        if (c.mostra) EXPECT_TRUE(textos.contains(c.vServ ? QStringLiteral("150,00") : QStringLiteral("0,00")));
    }
}


// n items of one line each, codes "P1".."Pn".
// A text of n characters: capitals in words of nine, as wide as real ones.
QString Cheio(int n) {
    QString t;
    while (t.size() < n) t += QStringLiteral("MAXIMOWXY ");
    return t.left(n).trimmed().leftJustified(n, QLatin1Char('Z'));
}
Moeda Maior() { return Moeda{99999999999999999, -4}; }  // 9.999.999.999.999,9999

void ComItens(TNFe& nfe, int n) {
    for (int i = 1; i <= n; ++i) {
        TDetCollectionItem& d = nfe.Det.Add();
        d.Prod.nItem = i;
        d.Prod.cProd = QStringLiteral("P%1").arg(i);
        d.Prod.xProd = QStringLiteral("ITEM");
        d.Prod.NCM = QStringLiteral("39241000");
        d.Prod.CFOP = QStringLiteral("5102");
        d.Prod.uCom = QStringLiteral("UN");
        d.Prod.qCom = Moeda{20000, -4};
        d.Prod.vUnCom = 1.5;
        d.Prod.vProd = Moeda{30000, -4};
    }
}

// The left edges, in pixels from the band, of the heading's vertical lines
// (its box's edges left out).
std::vector<double> Separadores(const report::Band& b) {
    std::vector<double> xs;
    for (const report::Element& e : b.elements)
        if (e.kind == report::Element::Kind::Line && e.rect.width() == 0 && e.rect.height() > 0)
            xs.push_back(std::round(EmPixels(e.rect.left()) * 100) / 100);
    std::sort(xs.begin(), xs.end());
    return xs;
}

const report::Element* TextoNoCabecalho(const report::Layout& l, const QString& texto) {
    for (const report::Element& e : l.columnHeader.elements)
        if (e.text == texto) return &e;
    return nullptr;
}

// Codes of 11 and of 60 characters: every line of the code cell stays in
// its row, above the line that closes it, inside the column.
TEST(DanfeItens, ALongItemCodeStaysInsideItsRow) {
    for (const QString& codigo : {QStringLiteral("12345678901"), Cheio(60)}) {
        SCOPED_TRACE(codigo.toStdString());
        TNFe nfe;
        Pequena(nfe);
        ComItens(nfe, 2);
        nfe.Det.Items(0).Prod.cProd = codigo;
        TLmqNFeDANFeRL danfe;
        const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
        const report::Page& p = doc.pages.front();
        std::vector<double> ncm;
        for (const report::Item& i : p.items)
            if (i.kind == report::Item::Kind::Text && i.text == QStringLiteral("39241000")) ncm.push_back(i.rect.top());
        ASSERT_EQ(ncm.size(), 2u);
        // The line between the rows.
        double fundo = -1;
        for (const report::Item& i : p.items)
            if (i.kind == report::Item::Kind::Line && std::abs(i.rect.height()) < 0.01 && i.rect.width() > 150 &&
                i.rect.top() > ncm[0] && i.rect.top() <= ncm[1] + 0.01)
                fundo = i.rect.top();
        ASSERT_GT(fundo, 0);
        const double esquerda = danfe.MargemEsquerda(), direita = esquerda + PixelsToMmDanfe(danfe.LarguraCodProd);
        QString lido;
        for (const report::Item& i : p.items)
            if (i.kind == report::Item::Kind::Text && i.rect.left() < direita && i.rect.top() >= ncm[0] - 1 && i.rect.top() < fundo) {
                lido += i.text;
                EXPECT_LE(i.rect.top() + i.ascent * 1.2, fundo + 0.01) << i.text.toStdString();
                EXPECT_GT(i.rect.left(), esquerda);
                EXPECT_LE(i.rect.right(), direita + 0.01) << i.text.toStdString();
            }
        EXPECT_EQ(lido.remove(QLatin1Char(' ')), QString(codigo).remove(QLatin1Char(' ')));
    }
}

TEST(DanfeItens, DiscountColumnShownOrSharedOut) {
    TNFe nfe;
    Pequena(nfe);
    ComItens(nfe, 1);
    for (TpcnImprimeDescAcrescItem modo : {TpcnImprimeDescAcrescItem::idaiSempre, TpcnImprimeDescAcrescItem::idaiNunca,
                                           TpcnImprimeDescAcrescItem::idaiComValor}) {
        TLmqNFeDANFeRL danfe;
        danfe.ImprimeDescAcrescItem = modo;
        danfe.ImprimeTotalLiquido = false;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const std::vector<double> xs = Separadores(form.Layout().columnHeader);
        const bool mostra = modo == TpcnImprimeDescAcrescItem::idaiSempre;
        auto tem = [&xs](double x) { return std::find(xs.begin(), xs.end(), x) != xs.end(); };
        EXPECT_EQ(tem(508), mostra) << int(modo);
        // Shown: the template's 404 and 455; hidden: W = (553 - 359 - 12) / 3
        // = 60, so 359 + 60 + 2 = 421 and 423 + 60 + 2 = 485.
        EXPECT_EQ(tem(404), mostra) << int(modo);
        EXPECT_EQ(tem(455), mostra) << int(modo);
        EXPECT_EQ(tem(421), !mostra) << int(modo);
        EXPECT_EQ(tem(485), !mostra) << int(modo);
        const report::Element* qtd = TextoNoCabecalho(form.Layout(), mostra ? QStringLiteral("QUANT.") : QStringLiteral("QUANTIDADE"));
        ASSERT_NE(qtd, nullptr) << int(modo);
        if (!mostra) {
            EXPECT_NEAR(EmPixels(qtd->rect.width()), 60 - 2, 1e-9);
            const report::Element* total = TextoNoCabecalho(form.Layout(), QStringLiteral("VALOR TOTAL"));
            ASSERT_NE(total, nullptr);
            EXPECT_NEAR(EmPixels(total->rect.width()), 66, 1e-9);
            const report::Element* unit = TextoNoCabecalho(form.Layout(), QStringLiteral("UNITÁRIO"));
            ASSERT_NE(unit, nullptr);
            EXPECT_NEAR(EmPixels(unit->rect.width()), 60, 1e-9);
        } else {
            EXPECT_NE(TextoNoCabecalho(form.Layout(), QStringLiteral("DESCONTO")), nullptr);
        }
    }
}

TEST(DanfeItens, CellsByRegimeAndService) {
    TNFe nfe;
    Pequena(nfe);
    ComItens(nfe, 2);
    nfe.Emit.CRT = TpcnCRT::crtSimplesNacional;
    nfe.Det.Items(0).Imposto.ICMS.CSOSN = TpcnCSOSNIcms::csosn102;
    nfe.Det.Items(1).Imposto.ISSQN.cListServ = QStringLiteral("14.01");
    nfe.Det.Items(1).Imposto.ICMS.CSOSN = TpcnCSOSNIcms::csosn900;
    TLmqNFeDANFeRL danfe;
    const QStringList textos = TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("CSOSN")));
    EXPECT_TRUE(textos.contains(QStringLiteral("0102")));
    EXPECT_FALSE(textos.contains(QStringLiteral("0900")));
    // Quantity 2 with decimals forced, unit value 1,5, total 3.
    EXPECT_TRUE(textos.contains(QStringLiteral("2,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("1,50")));
    EXPECT_TRUE(textos.contains(QStringLiteral("3,00")));

    nfe.Emit.CRT = TpcnCRT::crtRegimeNormal;
    nfe.Det.Items(0).Imposto.ICMS.CST = TpcnCSTIcms::cst00;
    const QStringList normal = TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts();
    EXPECT_TRUE(normal.contains(QStringLiteral("CST")));
    EXPECT_TRUE(normal.contains(QStringLiteral("000")));
    EXPECT_EQ(normal.count(QStringLiteral("000")), 1);
}

TEST(DanfeItens, InformationLineApart) {
    TNFe nfe;
    Pequena(nfe);
    ComItens(nfe, 2);
    nfe.Det.Items(0).infAdProd = QStringLiteral(" LOTE A;VALIDADE B ");
    TLmqNFeDANFeRL danfe;
    danfe.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    const report::Item* a = nullptr;
    const report::Item* b = nullptr;
    const report::Item* p2 = nullptr;
    for (const report::Item& i : doc.pages[0].items) {
        if (i.text == QLatin1String("LOTE A")) a = &i;
        if (i.text == QLatin1String("VALIDADE B")) b = &i;
        if (i.text == QLatin1String("P2")) p2 = &i;
    }
    ASSERT_TRUE(a && b && p2);
    // Two lines under item 1, above item 2.
    EXPECT_NEAR(b->rect.top(), a->rect.bottom(), 1e-6);
    EXPECT_LT(b->rect.bottom(), p2->rect.top());
    // Inside the description it is not repeated.
    for (const QString& t : doc.texts()) EXPECT_FALSE(t.startsWith(QStringLiteral("ITEM ")) && t.contains(QStringLiteral("LOTE")));
}

TEST(DanfeItens, ItemsFlowOverThePages) {
    TNFe nfe;
    Pequena(nfe);
    ComItens(nfe, 150);
    TLmqNFeDANFeRL danfe;
    const testsupport::TempFolder tmp;
    const QString pdf = Pdf(nfe, danfe, tmp);
    const QString info = Rodar(QStringLiteral("pdfinfo"), {pdf});
    const int paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe, true).Gerar();
    ASSERT_EQ(doc.pageCount(), paginas);
    ASSERT_GE(paginas, 3);
    QStringList codigos;
    std::vector<int> porPagina;
    for (int p = 0; p < doc.pageCount(); ++p) {
        int n = 0;
        for (const report::Item& i : doc.pages[size_t(p)].items)
            if (i.kind == report::Item::Kind::Text && QRegularExpression(QStringLiteral("^P\\d+$")).match(i.text).hasMatch()) {
                codigos << i.text;
                ++n;
            }
        porPagina.push_back(n);
        const QString linhas = doc.pageLines(p).join(QLatin1Char(' '));
        EXPECT_TRUE(linhas.contains(QStringLiteral("fl. %1/%2").arg(p + 1).arg(paginas))) << p;
        EXPECT_EQ(linhas.contains(QStringLiteral("RECEBEMOS DE")), p == 0) << p;
        EXPECT_EQ(linhas.contains(QStringLiteral("DADOS ADICIONAIS")), p == 0) << p;
        EXPECT_EQ(linhas.contains(QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")), p > 0) << p;
    }
    QStringList esperados;
    for (int i = 1; i <= 150; ++i) esperados << QStringLiteral("P%1").arg(i);
    EXPECT_EQ(codigos, esperados);
    // Without stub and additional data page 2 holds more.
    EXPECT_GT(porPagina[1], porPagina[0]);
}


TEST(DanfeQuadros, Corpus01RecipientBillingTaxesTransportAndFirstItem) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    TNFe nfe;
    nfe.SetXMLString(Corpus("01"));
    TLmqNFeDANFeRL danfe;
    const testsupport::TempFolder tmp;
    const QString texto = TextoPdf(Pdf(nfe, danfe, tmp));
    for (const char* esperado :
         {"DESTINATÁRIO / REMETENTE", "DISTRIBUIDORA MODENUTI COM UTENS DOMEST LTDA", "01.611.823/0001-16", "05/07/2019",
          "R JOSE ZANETTI, 111", "CEAT", "13573-400", "08/07/2019", "SAO CARLOS", "(16)2106-6585", "637072604111", "10:23:14",
          "DADOS DA FATURA", "116915", "62.086,89", "DUPLICATAS", "001", "16/07/2019", "CÁLCULO DO IMPOSTO", "51.778,13",
          "9.239,87", "60.975,79", "5.197,79", "24.338,11", "5.110,97", "0 - REMETENTE", "PLASTICOS SANTANA LTDA",
          "55.773.964/0001-64", "1490", "VOLUME(S)", "SANTANA", "3.314,018", "1011", "CAIXA DU CHEFF 11 LTS C/ TAMPA", "39249000",
          "000", "5101", "UN", "60,00", "9,55", "572,83", "103,11", "57,28", "18,00", "10,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
}

// The x of every vertical line of a band lying in the rows between two tops
// (pixels), sorted.
std::vector<double> Verticais(const report::Band& b, double de, double ate) {
    std::vector<double> xs;
    for (const report::Element& e : b.elements) {
        if (e.kind != report::Element::Kind::Line || e.rect.width() != 0) continue;
        const double topo = EmPixels(e.rect.top());
        if (topo + 1e-6 >= de && topo < ate) xs.push_back(std::round(EmPixels(e.rect.left()) * 100) / 100);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Where a text element of the title bands starts, in pixels from the band.
const report::Element* NoTitulo(const report::Layout& l, const QString& texto) {
    for (const report::Element& e : l.title.elements)
        if (e.text == texto) return &e;
    return nullptr;
}

TEST(DanfeQuadros, TaxBoxSeparatorsFollowTheApproximateTaxes) {
    struct Caso {
        qint64 vTotTrib;
        std::vector<double> separadores;
    };
    const Caso casos[] = {{1000, {112, 228, 344, 460, 573}}, {0, {141, 285, 429, 573}}};
    for (const Caso& c : casos) {
        TNFe nfe;
        Pequena(nfe);
        nfe.Total.ICMSTot.vTotTrib = Moeda{c.vTotTrib, -2};
        TLmqNFeDANFeRL danfe;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const report::Element* titulo = NoTitulo(form.Layout(), QStringLiteral("CÁLCULO DO IMPOSTO"));
        ASSERT_NE(titulo, nullptr);
        // Row 1 of the box: from the title's top plus 11 to 11 + A.
        const double topo = EmPixels(titulo->rect.top()) + 11;
        EXPECT_EQ(Verticais(form.Layout().title, topo, topo + 1), c.separadores) << c.vTotTrib;
        EXPECT_EQ(NoTitulo(form.Layout(), QStringLiteral("VALOR APROX. DOS TRIBUTOS")) != nullptr, c.vTotTrib > 0);
    }
}

// Freight, insurance, discount, other expenses, IPI and the note's total,
// all distinct: each value prints in the cell of its own caption, under it.
TEST(DanfeQuadros, EachTotalPrintsUnderItsOwnCaptionOfTheTaxBox) {
    TNFe nfe;
    Pequena(nfe);
    TICMSTot& t = nfe.Total.ICMSTot;
    t.vFrete = Moeda{111111, -2};
    t.vSeg = Moeda{222222, -2};
    t.vDesc = Moeda{333333, -2};
    t.vOutro = Moeda{444444, -2};
    t.vIPI = Moeda{555555, -2};
    t.vNF = Moeda{666666, -2};
    t.vBC = Moeda{777777, -2};
    t.vICMS = Moeda{888888, -2};
    t.vBCST = Moeda{999999, -2};
    t.vST = Moeda{121212, -2};
    t.vProd = Moeda{131313, -2};
    TLmqNFeDANFeRL danfe;
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    auto item = [&doc](const QString& texto) -> const report::Item* {
        const report::Item* achado = nullptr;
        for (const report::Item& i : doc.pages.front().items)
            if (i.kind == report::Item::Kind::Text && i.text == texto) {
                EXPECT_EQ(achado, nullptr) << texto.toStdString() << " twice";
                achado = &i;
            }
        return achado;
    };
    // The captions of one row, left to right, with their values.
    const std::vector<std::vector<std::pair<const char*, const char*>>> linhas = {
        {{"BASE DE CÁLCULO DO ICMS", "7.777,77"}, {"VALOR DO ICMS", "8.888,88"}, {"BASE CÁLC. ICMS SUBST.", "9.999,99"},
         {"VALOR DO ICMS SUBST.", "1.212,12"}, {"VALOR TOTAL DOS PRODUTOS", "1.313,13"}},
        {{"VALOR DO FRETE", "1.111,11"}, {"VALOR DO SEGURO", "2.222,22"}, {"DESCONTO", "3.333,33"},
         {"OUTRAS DESP. ACESS.", "4.444,44"}, {"VALOR DO IPI", "5.555,55"}, {"VALOR TOTAL DA NOTA", "6.666,66"}},
    };
    for (const auto& linha : linhas)
        for (size_t c = 0; c < linha.size(); ++c) {
            SCOPED_TRACE(linha[c].first);
            const report::Item* legenda = item(QString::fromUtf8(linha[c].first));
            const report::Item* valor = item(QString::fromUtf8(linha[c].second));
            ASSERT_NE(legenda, nullptr);
            ASSERT_NE(valor, nullptr);
            // Right of its caption's cell start, left of the next caption.
            const double direita = c + 1 < linha.size() ? item(QString::fromUtf8(linha[c + 1].first))->rect.left()
                                                        : PixelsToMmDanfe(740) + danfe.MargemEsquerda();
            EXPECT_GT(valor->rect.left(), legenda->rect.left() - 1);
            EXPECT_LT(valor->rect.right(), direita);
            // Under the caption, in the same row.
            EXPECT_GT(valor->rect.top(), legenda->rect.top());
            EXPECT_LT(valor->rect.top() - legenda->rect.top(), PixelsToMmDanfe(danfe.AltLinhaComun));
        }
}

// Every field of the note at the layout's maximum length, in production
// (the homologation line is a watermark over the box on purpose).
void NotaMaxima(TNFe& nfe) {
    Pequena(nfe);
    nfe.Ide.nNF = 999999999;
    nfe.Ide.serie = 999;
    nfe.Ide.natOp = Cheio(60);
    nfe.Ide.dSaiEnt = Em(2020, 1, 21, 23, 59, 59);
    nfe.procNFe.cStat = 100;
    nfe.procNFe.nProt = QStringLiteral("999999999999999");
    nfe.procNFe.dhRecbto = Em(2020, 1, 20, 9, 0, 5);
    nfe.procNFe.xMsg = Cheio(200);
    for (TEndereco* e : {static_cast<TEndereco*>(&nfe.Emit.EnderEmit), static_cast<TEndereco*>(&nfe.Dest.EnderDest)}) {
        e->xLgr = Cheio(60);
        e->nro = Cheio(60);
        e->xCpl = Cheio(60);
        e->xBairro = Cheio(60);
        e->xMun = Cheio(60);
        e->UF = QStringLiteral("MG");
        e->CEP = 99999999;
        e->fone = QStringLiteral("99999999999999");
    }
    nfe.Emit.xNome = Cheio(60);
    nfe.Emit.xFant = Cheio(60);
    nfe.Emit.IE = QStringLiteral("99999999999999");
    nfe.Emit.IEST = QStringLiteral("99999999999999");
    nfe.Dest.xNome = Cheio(60);
    nfe.Dest.CNPJCPF = QStringLiteral("99999999999999");
    nfe.Dest.IE = QStringLiteral("99999999999999");
    for (TLocal* l : {static_cast<TLocal*>(&nfe.Retirada), static_cast<TLocal*>(&nfe.Entrega)}) {
        l->CNPJCPF = QStringLiteral("99999999999999");
        l->xNome = Cheio(60);
        l->xLgr = Cheio(60);
        l->nro = Cheio(60);
        l->xCpl = Cheio(60);
        l->xBairro = Cheio(60);
        l->xMun = Cheio(60);
        l->UF = QStringLiteral("MG");
        l->CEP = 99999999;
        l->fone = QStringLiteral("99999999999999");
        l->IE = QStringLiteral("99999999999999");
    }
    nfe.Cobr.Fat.nFat = Cheio(60);
    nfe.Cobr.Fat.vOrig = nfe.Cobr.Fat.vDesc = nfe.Cobr.Fat.vLiq = Maior();
    for (int i = 0; i < 12; ++i) {
        TDupCollectionItem& d = nfe.Cobr.Dup.New();
        d.nDup = Cheio(60);
        d.dVenc = Em(2020, 12, 31, 0, 0, 0);
        d.vDup = Maior();
    }
    TICMSTot& t = nfe.Total.ICMSTot;
    for (Moeda* m : {&t.vBC, &t.vICMS, &t.vBCST, &t.vST, &t.vProd, &t.vFrete, &t.vSeg, &t.vDesc, &t.vOutro, &t.vIPI, &t.vNF,
                     &t.vTotTrib})
        *m = Maior();
    TTransp& tr = nfe.Transp;
    tr.Transporta.xNome = Cheio(60);
    tr.Transporta.xEnder = Cheio(60);
    tr.Transporta.xMun = Cheio(60);
    tr.Transporta.UF = QStringLiteral("MG");
    tr.Transporta.IE = QStringLiteral("99999999999999");
    tr.Transporta.CNPJCPF = QStringLiteral("99999999999999");
    tr.veicTransp.placa = QStringLiteral("ZZZ9Z99");
    tr.veicTransp.UF = QStringLiteral("MG");
    tr.veicTransp.RNTC = Cheio(20);
    for (int i = 0; i < 2; ++i) {
        TVolCollectionItem& v = tr.Vol.New();
        v.qVol = 999999999;
        v.esp = v.marca = v.nVol = Cheio(60);
        v.pesoB = v.pesoL = Moeda{999999999999999, -3};
    }
    for (int i = 0; i < 30; ++i) {
        TDetCollectionItem& d = nfe.Det.New();
        d.Prod.nItem = i + 1;
        d.Prod.cProd = Cheio(60);
        d.Prod.cEAN = QStringLiteral("SEM GTIN");
        d.Prod.xProd = Cheio(120);
        d.Prod.NCM = QStringLiteral("99999999");
        d.Prod.CFOP = QStringLiteral("6949");
        d.Prod.uCom = d.Prod.uTrib = QStringLiteral("ZZZZZZ");
        d.Prod.qCom = d.Prod.qTrib = Moeda{999999999999999, -4};
        d.Prod.vUnCom = d.Prod.vUnTrib = 99999999999.0;
        d.Prod.vProd = Maior();
        d.Prod.vDesc = Maior();
        d.Imposto.ICMS.vBC = d.Imposto.ICMS.vICMS = Maior();
        d.Imposto.ICMS.pICMS = d.Imposto.IPI.pIPI = Moeda{1000000, -4};
        d.Imposto.IPI.vIPI = Maior();
    }
    nfe.InfAdic.infCpl = Cheio(5000);
    // And the ISSQN box in page 1's foot.
    nfe.Emit.IM = QStringLiteral("999999999999999");
    TISSQNtot& iss = nfe.Total.ISSQNtot;
    iss.vServ = iss.vBC = iss.vISS = Maior();
}

// What a page's texts and lines say of each other: texts that overlap
// another text, and texts a horizontal line runs through.
QStringList Colisoes(const report::Page& pagina) {
    QStringList r;
    std::vector<const report::Item*> textos, linhas;
    for (const report::Item& i : pagina.items) {
        if (i.kind == report::Item::Kind::Text && !i.text.trimmed().isEmpty()) textos.push_back(&i);
        if (i.kind == report::Item::Kind::Line && std::abs(i.rect.height()) < 0.01) linhas.push_back(&i);
    }
    // A frame's top and bottom edges are lines too.
    std::vector<report::Item> bordas;
    for (const report::Item& i : pagina.items)
        if (i.kind == report::Item::Kind::Frame)
            for (double y : {i.rect.top(), i.rect.bottom()}) {
                report::Item l;
                l.kind = report::Item::Kind::Line;
                l.rect = QRectF(i.rect.left(), y, i.rect.width(), 0);
                bordas.push_back(l);
            }
    for (const report::Item& l : bordas) linhas.push_back(&l);
    // The body of a text: its line box less the leading above its capitals
    // and the room below its descenders.
    auto corpo = [](const report::Item* t) {
        return QRectF(t->rect.left() + 0.1, t->rect.top() + t->ascent * 0.2, t->rect.width() - 0.2, t->ascent * 1.0);
    };
    for (size_t a = 0; a < textos.size(); ++a) {
        const QRectF ra = corpo(textos[a]);
        for (size_t b = a + 1; b < textos.size(); ++b)
            if (ra.intersects(corpo(textos[b])))
                r << textos[a]->text + QStringLiteral(" × ") + textos[b]->text;
        // A line through the text's middle half.
        for (const report::Item* l : linhas) {
            const double y = l->rect.top();
            const double de = std::min(l->rect.left(), l->rect.right()), ate = std::max(l->rect.left(), l->rect.right());
            if (y > ra.top() + ra.height() / 4 && y < ra.bottom() - ra.height() / 4 && de < ra.right() && ate > ra.left())
                r << textos[a]->text + QStringLiteral(" × linha");
        }
    }
    return r;
}

// The maximum-length note: every text inside its box, on every page; the
// items' continuation heading once a page from page 2 on.
TEST(DanfeQuadros, TheMaximumLengthNoteKeepsEveryTextInsideItsBox) {
    TNFe nfe;
    NotaMaxima(nfe);
    TLmqNFeDANFeRL danfe;
    danfe.ExibeCampoDePagamento = TpcnInformacoesDePagamento::eipQuadro;
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    ASSERT_GE(doc.pageCount(), 2);
    EXPECT_TRUE(doc.diagnostics.filter(QStringLiteral("maior que o elemento")).isEmpty())
        << doc.diagnostics.join('\n').toStdString();
    for (int p = 0; p < doc.pageCount(); ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList colisoes = Colisoes(doc.pages[size_t(p)]);
        EXPECT_TRUE(colisoes.isEmpty()) << colisoes.join('\n').toStdString();
        int continuacoes = 0;
        for (const report::Item& i : doc.pages[size_t(p)].items)
            if (i.text == QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")) ++continuacoes;
        EXPECT_EQ(continuacoes, p == 0 ? 0 : 1);
    }
    // The PDF read back: on every page no line of text overlaps another.
    const QString pdf = testsupport::pagesForReview() + QStringLiteral("/lumarquete_nota_maxima.pdf");
    TfrlDANFeRLRetrato::SalvarPDF(danfe, nfe, pdf);
    ASSERT_EQ(testsupport::PdfPageCount(pdf), doc.pageCount());
    for (int p = 1; p <= doc.pageCount(); ++p) {
        const QList<testsupport::PdfLine> linhas = testsupport::PdfLineBoxes(pdf, p);
        ASSERT_FALSE(linhas.isEmpty()) << p;
        for (qsizetype a = 0; a < linhas.size(); ++a)
            for (qsizetype b = a + 1; b < linhas.size(); ++b) {
                const testsupport::PdfLine& x = linhas[a];
                const testsupport::PdfLine& y = linhas[b];
                const bool cruzam = std::min(x.right, y.right) - std::max(x.left, y.left) > 0.3 &&
                                    std::min(x.bottom, y.bottom) - std::max(x.top, y.top) > 0.3;
                EXPECT_FALSE(cruzam) << "page " << p << ": " << x.text.toStdString() << " × " << y.text.toStdString();
            }
    }
    // A picture of page 1 for a person to look at.
    testsupport::RenderFirstPage(pdf, QStringLiteral("lumarquete_nota_maxima"));

    // In homologation the warning stays inside the box of the
    // complementary information, left of its divider.
    nfe.Ide.tpAmb = TpcnTipoAmbiente::taHomologacao;
    const report::Document homologacao = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    int avisos = 0;
    for (const report::Item& i : homologacao.pages.front().items)
        if (i.kind == report::Item::Kind::Text && i.text == QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL")) {
            ++avisos;
            EXPECT_GT(i.rect.left(), danfe.MargemEsquerda());
            EXPECT_LT(i.rect.right(), danfe.MargemEsquerda() + PixelsToMmDanfe(468));
        }
    EXPECT_EQ(avisos, 1);
}

TEST(DanfeQuadros, RecipientBoxIsThreeRowsHigh) {
    TNFe nfe;
    Pequena(nfe);
    for (int A : {30, 24}) {
        TLmqNFeDANFeRL danfe;
        danfe.AltLinhaComun = A;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        const report::Element* caixa = nullptr;
        for (const report::Element& e : form.Layout().title.elements)
            if (e.name == QLatin1String("rlbDestinatarioQuadro")) caixa = &e;
        ASSERT_NE(caixa, nullptr);
        EXPECT_NEAR(EmPixels(caixa->rect.height()), 3 * A + 2, 1e-9) << A;
    }
}

TEST(DanfeQuadros, DuplicatesBoxGrowsByRowsOfFour) {
    struct Caso {
        int duplicatas;
        double caixa, banda;
    };
    // Rows r: 27 for one, (r - 1) x 13 + 27 beyond; the band 17 more.
    const Caso casos[] = {{1, 27, 44}, {4, 27, 44}, {5, 40, 57}, {12, 53, 70}, {60, 209, 226}, {61, 209, 226}};
    for (const Caso& c : casos) {
        TNFe nfe;
        Pequena(nfe);
        for (int i = 1; i <= c.duplicatas; ++i) {
            TDupCollectionItem& d = nfe.Cobr.Dup.Add();
            d.nDup = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            d.dVenc = Em(2020, 2, 1, 0, 0, 0) + i;
            d.vDup = Moeda{100 * i, -2};
        }
        TLmqNFeDANFeRL danfe;
        const TfrlDANFeRLRetrato form(nfe, danfe);
        report::Band banda;
        const report::Element* titulo = NoTitulo(form.Layout(), QStringLiteral("DUPLICATAS"));
        ASSERT_NE(titulo, nullptr);
        const double topo = EmPixels(titulo->rect.top());
        const report::Element* caixa = nullptr;
        for (const report::Element& e : form.Layout().title.elements)
            if (e.kind == report::Element::Kind::Frame && std::abs(EmPixels(e.rect.top()) - topo - 12) < 1e-6) caixa = &e;
        ASSERT_NE(caixa, nullptr) << c.duplicatas;
        EXPECT_NEAR(EmPixels(caixa->rect.height()), c.caixa, 1e-9) << c.duplicatas;
        // The next band (taxes) starts where the duplicates' band ends.
        const report::Element* impostos = NoTitulo(form.Layout(), QStringLiteral("CÁLCULO DO IMPOSTO"));
        EXPECT_NEAR(EmPixels(impostos->rect.top()) - topo, c.banda, 1e-6) << c.duplicatas;
        const report::Document doc = form.Gerar();
        const QStringList textos = doc.texts();
        EXPECT_EQ(textos.contains(QStringLiteral("060")), c.duplicatas >= 60);
        EXPECT_FALSE(textos.contains(QStringLiteral("061")));
        EXPECT_EQ(doc.diagnostics.filter(QStringLiteral("1 duplicata(s) além da 60ª")).size(), c.duplicatas == 61 ? 1 : 0)
            << doc.diagnostics.join('|').toStdString();
    }
}

TEST(DanfeQuadros, VolumesAddLinesUnderTheFirst) {
    TNFe nfe;
    Pequena(nfe);
    const double pesos[] = {0, 1234.5, 2};
    for (int i = 0; i < 3; ++i) {
        TVolCollectionItem& v = nfe.Transp.Vol.Add();
        v.qVol = i + 1;
        v.esp = QStringLiteral("ESP%1").arg(i + 1);
        v.pesoB = Moeda{qint64(std::llround(pesos[i] * 10000)), -4};
    }
    TLmqNFeDANFeRL danfe;
    const TfrlDANFeRLRetrato form(nfe, danfe);
    const report::Element* e1 = NoTitulo(form.Layout(), QStringLiteral("ESP1"));
    const report::Element* e2 = NoTitulo(form.Layout(), QStringLiteral("ESP2"));
    const report::Element* e3 = NoTitulo(form.Layout(), QStringLiteral("ESP3"));
    ASSERT_TRUE(e1 && e2 && e3);
    EXPECT_NEAR(EmPixels(e2->rect.top() - e1->rect.top()), 14, 1e-9);
    EXPECT_NEAR(EmPixels(e3->rect.top() - e1->rect.top()), 28, 1e-9);
    // The box: 3A + 1 and two volume lines.
    const report::Element* titulo = NoTitulo(form.Layout(), QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
    ASSERT_NE(titulo, nullptr);
    bool achou = false;
    for (const report::Element& e : form.Layout().title.elements)
        if (e.kind == report::Element::Kind::Frame && std::abs(EmPixels(e.rect.top() - titulo->rect.top()) - 11) < 1e-6) {
            achou = true;
            EXPECT_NEAR(EmPixels(e.rect.height()), 3 * 30 + 1 + 28, 1e-9);
        }
    EXPECT_TRUE(achou);
    const QStringList textos = form.Gerar().texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("1.234,500")));
    EXPECT_TRUE(textos.contains(QStringLiteral("2,000")));
    EXPECT_FALSE(textos.contains(QStringLiteral("0,000")));
}

TEST(DanfeQuadros, CellsAndBandsByTheNotesGroups) {
    {
        // A recipient abroad, a number "0", places only with a street.
        TNFe nfe;
        Pequena(nfe);
        nfe.Dest.idEstrangeiro = QStringLiteral("AB123456");
        nfe.Dest.CNPJCPF = QStringLiteral("12345678000195");
        nfe.Dest.EnderDest.xLgr = QStringLiteral("RUA B");
        nfe.Dest.EnderDest.nro = QStringLiteral("0");
        nfe.Entrega.xNome = QStringLiteral("SEM RUA");
        nfe.Retirada.xLgr = QStringLiteral("RUA DA RETIRADA");
        nfe.Retirada.nro = QStringLiteral("5");
        nfe.Retirada.xCpl = QStringLiteral("FUNDOS");
        TLmqNFeDANFeRL danfe;
        const QStringList textos = TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts();
        EXPECT_TRUE(textos.contains(QStringLiteral("AB123456")));
        EXPECT_TRUE(textos.contains(QStringLiteral("RUA B")));
        EXPECT_TRUE(textos.contains(QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA")));
        EXPECT_TRUE(textos.contains(QStringLiteral("RUA DA RETIRADA, 5 - FUNDOS")));
        EXPECT_FALSE(textos.contains(QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA")));
    }
    {
        // Invoice: a 3.10 note paid in cash; a 4.00 note without number.
        TNFe antiga;
        Pequena(antiga);
        antiga.infNFe.SetVersao(3.10);
        antiga.Ide.indPag = TpcnIndicadorPagamento::ipVista;
        TLmqNFeDANFeRL danfe;
        QStringList textos = TfrlDANFeRLRetrato(antiga, danfe).Gerar().texts();
        EXPECT_TRUE(textos.contains(QStringLiteral("PAGAMENTO A VISTA")));
        EXPECT_TRUE(textos.contains(QStringLiteral("FATURA")));
        EXPECT_FALSE(textos.contains(QStringLiteral("VALOR ORIGINAL")));
        TNFe nova;
        Pequena(nova);
        nova.infNFe.SetVersao(4.0);
        textos = TfrlDANFeRLRetrato(nova, danfe).Gerar().texts();
        EXPECT_FALSE(textos.contains(QStringLiteral("FATURA")));
        nova.Cobr.Fat.nFat = QStringLiteral("F-9");
        nova.Cobr.Fat.vOrig = Moeda{12345, -2};
        textos = TfrlDANFeRLRetrato(nova, danfe).Gerar().texts();
        EXPECT_TRUE(textos.contains(QStringLiteral("DADOS DA FATURA")));
        EXPECT_TRUE(textos.contains(QStringLiteral("F-9")));
        EXPECT_TRUE(textos.contains(QStringLiteral("123,45")));
    }
    {
        // Payments in their box only with eipQuadro; a long description cut.
        TNFe nfe;
        Pequena(nfe);
        TpagCollectionItem& p = nfe.pag.Add();
        p.tPag = TpcnFormaPagamento::fpOutro;
        p.xPag = QStringLiteral("CONVENIO DA COOPERATIVA REGIONAL");
        p.vPag = Moeda{5000, -2};
        TLmqNFeDANFeRL danfe;
        EXPECT_FALSE(TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts().contains(QStringLiteral("DESCRIÇÃO")));
        danfe.ExibeCampoDePagamento = TpcnInformacoesDePagamento::eipQuadro;
        const QStringList textos = TfrlDANFeRLRetrato(nfe, danfe).Gerar().texts();
        EXPECT_TRUE(textos.contains(QStringLiteral("DESCRIÇÃO")));
        EXPECT_TRUE(textos.contains(QStringLiteral("50,00")));
        // Cut to 22 characters, and to what its cell holds, with the mark.
        const QString completa = FormaPagamentoToDescricao(p.tPag, p.xPag);
        ASSERT_GT(completa.size(), 22);
        const QStringList cortada = textos.filter(QRegularExpression(QStringLiteral("^CONVENIO.*…$")));
        ASSERT_EQ(cortada.size(), 1) << textos.join('|').toStdString();
        EXPECT_TRUE(completa.left(22).startsWith(cortada.front().chopped(1))) << cortada.front().toStdString();
        EXPECT_TRUE(TfrlDANFeRLRetrato(nfe, danfe).Gerar().diagnostics.filter(QStringLiteral("maior que o elemento")).isEmpty());
    }
}


TEST(DanfeItens, EverySecondItemIsShaded) {
    TNFe nfe;
    Pequena(nfe);
    ComItens(nfe, 4);
    TLmqNFeDANFeRL danfe;
    danfe.AlternaCoresProdutos = true;
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    std::vector<double> sombras;
    std::map<QString, double> topos;
    for (const report::Item& i : doc.pages[0].items) {
        if (i.kind == report::Item::Kind::Image && std::abs(EmPixels(i.rect.height()) - 12) < 1e-6) {
            EXPECT_EQ(i.image.pixel(0, 0), qRgb(0xE5, 0xE5, 0xE5));
            sombras.push_back(i.rect.top());
        }
        if (i.kind == report::Item::Kind::Text && i.text.startsWith(QLatin1Char('P'))) topos[i.text] = i.rect.top();
    }
    ASSERT_EQ(sombras.size(), 2u);
    // Each shade starts at its item line's top, one pixel above its cells.
    EXPECT_NEAR(EmPixels(topos[QStringLiteral("P2")] - sombras[0]), 1, 1e-6);
    EXPECT_NEAR(EmPixels(topos[QStringLiteral("P4")] - sombras[1]), 1, 1e-6);
    danfe.AlternaCoresProdutos = false;
    const report::Document sem = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    for (const report::Item& i : sem.pages[0].items)
        EXPECT_FALSE(i.kind == report::Item::Kind::Image && std::abs(EmPixels(i.rect.height()) - 12) < 1e-6);
}

// An item description taller than a page flows on over the pages, whole.
TEST(DanfeItens, AnItemTallerThanAPageFlowsOn) {
    TNFe nfe;
    Pequena(nfe);
    ComItens(nfe, 2);
    QStringList palavras;
    for (int i = 1; i <= 610; ++i) palavras << QStringLiteral("texto%1").arg(i, 4, 10, QLatin1Char('0'));
    nfe.Det.Items(0).infAdProd = palavras.join(QLatin1Char(' '));
    ASSERT_GE(nfe.Det.Items(0).infAdProd.size(), 6000);
    TLmqNFeDANFeRL danfe;
    const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
    ASSERT_GE(doc.pageCount(), 2);
    ASSERT_LE(doc.pageCount(), 6);
    QStringList lidas;
    for (const QString& t : doc.texts())
        for (const QString& w : Palavras(t))
            if (w.startsWith(QStringLiteral("texto"))) lidas << w;
    EXPECT_EQ(lidas, palavras);
    EXPECT_TRUE(doc.texts().contains(QStringLiteral("P2")));
}


// Discounts as percentages: "PERC.(%)" over the discount column, the item's
// total in the total column, and no net total for the later prints.
TEST(DanfeItens, PercentDiscountsTurnTheNetTotalOff) {
    const testsupport::TempFolder tmp;
    report::RecordingPreviews gravador(tmp.path());
    const report::PreviewsScope escopo(gravador);
    TNFe nfe;
    Pequena(nfe);
    ComItens(nfe, 1);
    // 10% of 2 x 1,50.
    nfe.Det.Items(0).Prod.vDesc = Moeda{3000, -4};
    TLmqNFeDANFeRL danfe;
    danfe.ImprimeDescPorPercentual = true;
    danfe.ImprimirDANFE(&nfe);
    EXPECT_FALSE(danfe.ImprimeTotalLiquido);
    const QStringList textos = gravador.last().texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("PERC.(%)")));
    EXPECT_TRUE(textos.contains(QStringLiteral("3,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("10,00")));
    danfe.ImprimeDescPorPercentual = false;
    danfe.ImprimirDANFE(&nfe);
    EXPECT_FALSE(danfe.ImprimeTotalLiquido);
    // The columns keep their plain captions: "VALOR" / "TOTAL" and
    // "VALOR" / "DESCONTO".
    const QStringList depois = gravador.last().texts();
    EXPECT_TRUE(depois.contains(QStringLiteral("TOTAL")));
    EXPECT_TRUE(depois.contains(QStringLiteral("DESCONTO")));
    EXPECT_FALSE(depois.contains(QStringLiteral("LÍQUIDO")));
}


// Corpus notes over several pages: the code column, read down the pages,
// holds every item's code once and in order; page 1 alone has the stub and
// the additional data, the next pages the continuation title, and the last
// page number is the document's page count.
TEST(DanfeItens, CorpusNotesFlowInOrder) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    for (const char* prefixo : {"01", "44", "58"}) {
        TNFe nfe;
        nfe.SetXMLString(Corpus(prefixo));
        ASSERT_EQ(nfe.Det.Count(), std::strcmp(prefixo, "01") == 0 ? 57 : 41) << prefixo;
        TLmqNFeDANFeRL danfe;
        const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe).Gerar();
        ASSERT_GE(doc.pageCount(), 2) << prefixo;
        QString coluna;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const report::Item* titulo = nullptr;
            for (const report::Item& i : doc.pages[size_t(p)].items)
                if (i.text.contains(QStringLiteral("DADOS DO PRODUTO / SERVIÇOS"))) titulo = &i;
            ASSERT_NE(titulo, nullptr) << prefixo << " " << p;
            for (const report::Item& i : doc.pages[size_t(p)].items)
                if (i.kind == report::Item::Kind::Text && i.rect.top() > titulo->rect.top() + 4 &&
                    std::abs(EmPixels(i.rect.left() - danfe.MargemEsquerda()) - 2) < 0.5 &&
                    i.text != QLatin1String("DADOS ADICIONAIS"))  // the footer's title, under the items
                    coluna += i.text;
            const QString linhas = doc.pageLines(p).join(QLatin1Char(' '));
            EXPECT_EQ(linhas.contains(QStringLiteral("RECEBEMOS DE")), p == 0) << prefixo << " " << p;
            EXPECT_EQ(linhas.contains(QStringLiteral("DADOS ADICIONAIS")), p == 0) << prefixo << " " << p;
            EXPECT_EQ(linhas.contains(QStringLiteral("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")), p > 0) << prefixo << " " << p;
            EXPECT_TRUE(linhas.contains(QStringLiteral("fl. %1/%2").arg(p + 1).arg(doc.pageCount()))) << prefixo << " " << p;
        }
        QString codigos;
        for (int i = 0; i < nfe.Det.Count(); ++i) {
            const TProd& pr = nfe.Det.Items(i).Prod;
            codigos += danfe.ManterCodigo(pr.cEAN, pr.cProd);
        }
        EXPECT_EQ(coluna.remove(QLatin1Char(' ')).toStdString(), codigos.remove(QLatin1Char(' ')).toStdString()) << prefixo;
    }
}

}  // namespace

// The watermark: a 109 by 52 picture of pure green, fitted in its 327 by 234
// frame at three times its size (327 by 156), 39 pixels under the frame's
// top. The margins are whole pixels: 30 at the top and the bottom, 24 at the
// left, so the frame's left edge lies at 24 + 241 = 265 on the paper.
namespace marca {

QString Figura(const testsupport::TempFolder& tmp) {
    QImage img(109, 52, QImage::Format_RGB32);
    img.fill(qRgb(0, 255, 0));
    const QString arquivo = tmp.file(QStringLiteral("marca.png"));
    img.save(arquivo);
    return arquivo;
}

// A note of 80 items: two pages.
void Nota(TNFe& nfe) {
    Pequena(nfe);
    ComItens(nfe, 80);
}

void Margens(TLmqNFeDANFeRL& danfe) {
    danfe.SetMargemSuperior(report::PixelsToMm(30));
    danfe.SetMargemInferior(report::PixelsToMm(30));
    danfe.SetMargemEsquerda(report::PixelsToMm(24));
}

// The green pixels' box on the page rendered at 96 dpi, in pixels from the
// paper's corner; an empty rect when the page has none.
QRect Verde(const QString& pdf, int pagina, const testsupport::TempFolder& tmp) {
    const QString png = tmp.file(QStringLiteral("marca-%1").arg(pagina));
    Rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-f"),
                                       QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                       QStringLiteral("-singlefile"), pdf, png});
    const QImage img(png + QStringLiteral(".png"));
    if (img.isNull()) return QRect(-1, -1, 1, 1);  // no page: never the expected box
    QRect caixa;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qGreen(c) > 200 && qRed(c) < 80 && qBlue(c) < 80) caixa |= QRect(x, y, 1, 1);
        }
    return caixa;
}

void PertoDe(const QRect& visto, int esquerda, int topo, int largura, int altura, const std::string& rotulo) {
    EXPECT_NEAR(visto.left(), esquerda, 2) << rotulo;
    EXPECT_NEAR(visto.top(), topo, 2) << rotulo;
    EXPECT_NEAR(visto.right() + 1, esquerda + largura, 2) << rotulo;
    EXPECT_NEAR(visto.bottom() + 1, topo + altura, 2) << rotulo;
}

}  // namespace marca

// Page 1: the items heading lies under the margin (30), the stub (57), the
// cutting line (16), the heading (179), the recipient (105), the invoice box
// of a cash sale (45), the taxes (74) and the transport (104): at 610. The
// additional data (169 high) ends at the bottom margin: 1122.52 - 30 - 169
// = 923.52. The watermark's top is 610 + trunc(313.52 / 2) - 117 = 649, its
// picture 39 lower: 688. An ISSQN box above the additional data moves
// neither; the denial banner (30) moves the heading to 640: 640 +
// trunc(283.52 / 2) - 117 = 664, the picture at 703.
// Page 2: 300 under the top margin, the picture at 30 + 300 + 39 = 369.
TEST(DanfeMarcaDagua, DrawnBehindEveryPageWhereTheRuleSaysEvenWithIssqnOrABanner) {
    const testsupport::TempFolder tmp;
    const struct {
        const char* nome;
        bool issqn;
        int cStat;
        int topo1;
    } casos[] = {
        {"simples", false, 0, 688},
        {"com ISSQN", true, 0, 688},
        {"denegada", false, 302, 703},
    };
    for (const auto& c : casos) {
        TNFe nfe;
        marca::Nota(nfe);
        nfe.procNFe.cStat = c.cStat;
        TLmqNFeDANFeRL danfe;
        marca::Margens(danfe);
        danfe.ExibeDadosISSQN = c.issqn;
        danfe.MarcadAgua = marca::Figura(tmp);
        const QString pdf = Pdf(nfe, danfe, tmp);
        ASSERT_EQ(TfrlDANFeRLRetrato(nfe, danfe).Gerar().pageCount(), 2) << c.nome;
        marca::PertoDe(marca::Verde(pdf, 1, tmp), 265, c.topo1, 327, 156, std::string(c.nome) + " p1");
        marca::PertoDe(marca::Verde(pdf, 2, tmp), 265, 369, 327, 156, std::string(c.nome) + " p2");
        // Behind everything: the first thing each page draws.
        const report::Document doc = TfrlDANFeRLRetrato(nfe, danfe, true).Gerar();
        for (const report::Page& p : doc.pages) {
            ASSERT_FALSE(p.items.empty());
            EXPECT_EQ(p.items.front().kind, report::Item::Kind::Image) << c.nome;
            EXPECT_EQ(p.items.front().text, QStringLiteral("rliMarcaDagua1")) << c.nome;
        }
    }
}

// Without a setting, with a file that does not exist and with one that is
// not a picture: no watermark, no error, the same text; with the watermark
// the text and the key's bars read back as without it.
TEST(DanfeMarcaDagua, LeftOutWithoutAPictureAndTextAndBarsReadBackWithIt) {
    const testsupport::TempFolder tmp;
    TNFe nfe;
    marca::Nota(nfe);
    nfe.procNFe.cStat = 100;
    nfe.procNFe.nProt = QStringLiteral("131200000000001");
    nfe.procNFe.dhRecbto = Em(2020, 1, 20, 10, 15, 30);
    QFile texto(tmp.file(QStringLiteral("nao-e-figura.png")));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("isto nao e uma figura\n");
    texto.close();
    TLmqNFeDANFeRL sem;
    marca::Margens(sem);
    const QString semTexto = TextoPdf(Pdf(nfe, sem, tmp));
    ASSERT_TRUE(semTexto.contains(QStringLiteral("DADOS DO PRODUTO / SERVIÇOS")));
    const QString casos[] = {QString(), tmp.file(QStringLiteral("nao-existe.png")), texto.fileName(), tmp.path()};
    for (const QString& arquivo : casos) {
        TLmqNFeDANFeRL danfe;
        marca::Margens(danfe);
        danfe.MarcadAgua = arquivo;
        const QString pdf = Pdf(nfe, danfe, tmp);
        const std::string rotulo = arquivo.toStdString();
        EXPECT_TRUE(marca::Verde(pdf, 1, tmp).isEmpty()) << rotulo;
        EXPECT_TRUE(marca::Verde(pdf, 2, tmp).isEmpty()) << rotulo;
        EXPECT_EQ(TextoPdf(pdf), semTexto) << rotulo;
        EXPECT_TRUE(TfrlDANFeRLRetrato(nfe, danfe).Layout().pageElements.empty()) << rotulo;
    }
    TLmqNFeDANFeRL com;
    marca::Margens(com);
    com.MarcadAgua = marca::Figura(tmp);
    const QString pdf = Pdf(nfe, com, tmp);
    EXPECT_FALSE(marca::Verde(pdf, 1, tmp).isEmpty());
    EXPECT_EQ(TextoPdf(pdf), semTexto);
    EXPECT_EQ(BarrasPdf(pdf, tmp), QStringLiteral("31200112345678000195550010000001231000001234"));
}
