// The portrait DANFE's page structure, heading and receipt stub, read back
// from the PDF it writes: texts through pdftotext, the access key's bars
// through pdftoppm and zbarimg.
#include "tools/danfe/report/LmqNFeDANFeRL.h"

#include "CorpusSupport.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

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

// What zbarimg reads on page 1 rendered at 300 dpi.
QString BarrasPdf(const QString& pdf, const testsupport::TempFolder& tmp) {
    const QString png = tmp.file(QStringLiteral("pagina"));
    Rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    return Rodar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png + QStringLiteral(".png")})
        .trimmed();
}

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
             "fl. 1/1",
         })
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Never sent: neither the protocol caption nor the consultation texts.
    EXPECT_FALSE(texto.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Consulta de autenticidade")));
    EXPECT_EQ(BarrasPdf(pdf, tmp), QStringLiteral("35190755773964000164550020001169151378998522"));
    const QString info = Rodar(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("DANFE - Nota fiscal nº 000.116.915"))) << info.toStdString();
}

struct Situacao {
    int cStat;
    const char* xMotivo;
    const char* estado;      // the state text in the key box, "" for none
    bool protocolo;          // caption and value printed
};

// The state table by status code, with 150 read as authorised and 303 as
// denied.
const Situacao kSituacoes[] = {
    {100, "Autorizado o uso da NF-e", "", true},
    {150, "Autorizado o uso da NF-e, autorizacao fora de prazo", "", true},
    {101, "Cancelamento de NF-e homologado", "NF-e CANCELADA", true},
    {302, "Uso Denegado: Irregularidade fiscal do destinatario", "NF-e DENEGADA", true},
    {303, "Uso Denegado: Destinatario nao habilitado", "NF-e DENEGADA", true},
    {217, "Rejeicao: NF-e nao consta na base de dados da SEFAZ", "Rejeicao: NF-e nao consta na base de dados da SEFAZ", false},
    {0, "", "NF-E NÃO ENVIADA PARA SEFAZ", false},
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
        EXPECT_EQ(texto.contains(QStringLiteral("Consulta de autenticidade no portal nacional da NF-e")), s.cStat > 0) << rotulo;
        // The key's bars stay readable over the state text.
        EXPECT_EQ(BarrasPdf(tmp.file(QStringLiteral("danfe.pdf")), tmp),
                  QStringLiteral("31200112345678000195550010000001231000001234"))
            << rotulo;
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

}  // namespace
