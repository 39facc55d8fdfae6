// Reading a memory dump: lines decoded from Windows-1252 without their line
// ends, and the real dump of the corpus cut through every record class, with
// values read from the file by hand.

#include "imports/ecf/RegistrosEcf.h"

#include "CorpusSupport.h"
#include "TestSupport.h"
#include "common/Rotinasgerais.h"
#include "text/LeitorLinhas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

#include <ostream>

// These stand in the global namespace, outside the unnamed one, so that gtest finds them by the
// argument's type when an assertion fails. Being static, they do not clash with like-named
// printers in other test sources.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& l, std::ostream* os) { *os << "[" << l.join(QStringLiteral(" | ")).toStdString() << "]"; }

namespace {

TEST(EcfDumpLines, LinesAreDecodedFromWindows1252WithoutTheirLineEnds) {
    // Bytes 0x80 and 0x96 are the euro sign and the en dash in Windows-1252 but control characters
    // in Latin-1, so that row tells the two decodings apart. CR LF, LF and a lone CR each end a
    // line: "\r\r\n" is therefore a line end followed by one empty line. Trailing blanks and tabs
    // belong to the line, a final end adds no extra line, and no bytes give no lines.
    const std::pair<QByteArray, QStringList> casos[] = {
        {QByteArray("E01abc\r\nE02\xe7\xe3o\nEAD"), {"E01abc", QStringLiteral("E02ção"), "EAD"}},
        {QByteArray("E13 \x80\x96x\n\n"), {QStringLiteral("E13 €–x"), ""}},
        {QByteArray("E21  \r\r\n"), {"E21  ", ""}},
        {QByteArray("E01a\rE02b\r\nE03c\r"), {"E01a", "E02b", "E03c"}},
        {QByteArray("E12\tX"), {"E12\tX"}},
        {QByteArray(""), {}},
    };
    for (const auto& [bytes, linhas] : casos) EXPECT_EQ(ecf::LinhasTdm(bytes), linhas) << bytes.toStdString();
    // The single-line form follows the same rules: one trailing LF or CR is dropped, and 0xC7
    // decodes to Ç.
    EXPECT_EQ(ecf::LinhaArquivoTdm(QByteArray("E16ab\n")), QStringLiteral("E16ab"));
    EXPECT_EQ(ecf::LinhaArquivoTdm(QByteArray("E16 \xc7\r")), QStringLiteral("E16 Ç"));
}

TEST(EcfDumpLines, AFileThatCannotBeReadIsReported) {
    testsupport::TempFolder pasta;
    try {
        ecf::LinhasArquivoTdm(pasta.file(QStringLiteral("nao_existe.tdm")));
        // Reached only if the call returned. ADD_FAILURE records the failure, so a silent empty
        // result for a missing file cannot pass.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("nao_existe.tdm"))) << e.what();
    }
}

// A dump's file as a damaged disk or a mistaken choice leaves it: a NUL
// refuses it naming the line, a cut last line is read and reported.
TEST(EcfDumpLines, AFileReadBadlyIsRefusedOrReportedNamingItsLine) {
    testsupport::TempFolder pasta;
    const QString arquivo = pasta.file(QStringLiteral("lido.tdm"));
    const struct {
        const char* nome;
        QByteArray bytes;
        QStringList linhas;  // the lines read; none when refused
        QString aviso;       // the report's wording, or the refusal's end
    } casos[] = {
        {"cut last line", "E01a\r\nE02b", {"E01a", "E02b"},
         "linha 2: última linha sem fim de linha: o arquivo pode estar cortado"},
        {"NUL", QByteArray("E01a\r\nE0\0b\r\n", 12), {}, "linha 2: byte NUL na posição 3"},
        {"only CRs", QByteArray(3000, '\r'), QStringList(3000, QString()), {}},
        {"LF CR", "E01a\n\rE02b\n\r", {"E01a", "E02b"}, {}},
        {"empty", "", {}, {}},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20), {}, "linha 3: byte NUL na posição 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            // The inner block destroys the QFile, which flushes and closes it before the reader
            // opens the same path. Truncating matters because the cases share one file and differ
            // in length.
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        // A new report for each case, so a notice from the previous one cannot be mistaken for
        // this one's.
        text::RelatorioLeitura leitura;
        try {
            EXPECT_EQ(ecf::LinhasArquivoTdm(arquivo, &leitura), c.linhas);
            EXPECT_EQ(leitura.Aviso(), c.aviso);
        } catch (const Rotinasgerais::Erro& e) {
            // A refusal is accepted only from a case that expects no lines and has a wording,
            // which means the two NUL rows. The empty file also expects no lines, but its blank
            // notice makes an exception there a failure.
            EXPECT_TRUE(c.linhas.isEmpty() && !c.aviso.isEmpty()) << e.message().toStdString();
            EXPECT_EQ(e.message(), QStringLiteral("arquivo ") + arquivo + QStringLiteral(": ") + c.aviso);
        }
    }
}

class EcfCorpusDump : public ::testing::Test {
protected:
    void SetUp() override {
        BREVANTON_REQUIRE_CORPUS(QStringLiteral("ecf"));
        const QString copia = pasta_.file(QStringLiteral("01_arquivo.tdm"));
        // The test reads a copy in its own temporary folder, so the corpus file itself is never
        // opened by the reader.
        ASSERT_TRUE(QFile::copy(testsupport::corpusPath(QStringLiteral("ecf/01_arquivo.tdm")), copia));
        linhas_ = ecf::LinhasArquivoTdm(copia);
    }

    // The lines of one record type, in file order.
    QStringList DoTipo(int tipo) const {
        QStringList l;
        for (const QString& s : linhas_)
            if (ecf::TipoRegistro(s) == tipo) l << s;
        return l;
    }

    testsupport::TempFolder pasta_;
    QStringList linhas_;
};

TEST_F(EcfCorpusDump, EveryRecordLineIsCutAndTheSignatureLineIsLeftToTheCaller) {
    // 887 record lines plus the one EAD line.
    ASSERT_EQ(linhas_.size(), 888);
    // One object cuts the whole dump, line after line, as its classes are reused between records.
    ecf::RegistrosTdm registros;
    QMap<int, int> porTipo;
    QStringList naoLidas;
    for (const QString& linha : linhas_) {
        int tipo = -1;
        try {
            tipo = registros.Corta(linha);
        } catch (const std::exception& e) {
            // The failure is noted and the loop goes on, so one run shows each line that cannot be
            // cut. Skipping the rest keeps the -1 out of the counts.
            ADD_FAILURE() << linha.left(60).toStdString() << ": " << e.what();
            continue;
        }
        // Zero means that Corta did not treat the line as a record; its first three characters are
        // kept to show which kind it was.
        if (tipo == 0)
            naoLidas << linha.left(3);
        else
            ++porTipo[tipo];
    }
    EXPECT_EQ(naoLidas, QStringList{"EAD"});
    // Counts of the dump's record types, as its description gives them.
    const QMap<int, int> esperado = {{1, 1},   {2, 1},    {5, 1},    {6, 1},   {7, 2},   {8, 1},
                                     {9, 3},   {11, 1},   {12, 20},  {13, 40}, {14, 136}, {15, 259},
                                     {16, 103}, {17, 40}, {18, 140}, {21, 138}};
    // Comparing whole maps also proves that no other record type occurs, since an unexpected one
    // would add a key.
    EXPECT_EQ(porTipo, esperado);
    int total = 0;
    for (int n : porTipo) total += n;
    // Together with the single EAD, this accounts for all 888 lines.
    EXPECT_EQ(total, 887);
}

TEST_F(EcfCorpusDump, TheCurrentUserReadsAsTheFileSpellsIt) {
    const QStringList e02 = DoTipo(2);
    ASSERT_EQ(e02.size(), 1);
    TRegE02 r;
    r.PegaDadosTxt(e02.first());
    EXPECT_EQ(r.TipoReg, QStringLiteral("E02"));
    EXPECT_EQ(r.NumFab, QStringLiteral("BE050775600700016162"));
    EXPECT_EQ(r.CnpjUsuario, QStringLiteral("18219329000103"));
    // The trailing blank here and the padding around the name below are expected: these fields
    // keep their full width, 14 and 40 characters, and trimming them would break the comparison.
    EXPECT_EQ(r.InscEstad, QStringLiteral("0621400540037 "));
    EXPECT_EQ(r.Nome, QStringLiteral("        EMPRESA DE TESTE DE DESENV LTDA "));
    EXPECT_EQ(r.DataCadastro, QStringLiteral("20080104"));
    EXPECT_EQ(r.HoraCadastro, QStringLiteral("084521"));
    EXPECT_EQ(r.Cro, 1);
    // Gt is read as a number, without the leading zeros that text fields keep; a double holds this
    // whole value exactly.
    EXPECT_EQ(r.Gt, 1923251098.0);
    EXPECT_EQ(r.NumUsuario, 1);
}

TEST_F(EcfCorpusDump, ReductionCouponItemAndOtherDocumentReadAsTheFileSpellsThem) {
    const QStringList e12 = DoTipo(12);
    ASSERT_FALSE(e12.isEmpty());
    TRegE12 z;
    z.PegaDadosTxt(e12.first());
    EXPECT_EQ(z.CRZ, QStringLiteral("002017"));
    EXPECT_EQ(z.COO, QStringLiteral("027746"));
    // Date and time come out with separators here, whereas the E02 fields above keep the bare
    // digits 20080104 and 084521.
    EXPECT_EQ(z.DataMovim, QStringLiteral("01/04/2015"));
    EXPECT_EQ(z.HoraEmissao, QStringLiteral("19:02:56"));
    // Still the digits of the file, in hundredths: 861482 stands for 8614,82.
    EXPECT_EQ(z.VendaBruDia, QStringLiteral("00000000861482"));

    TRegE14 cupom;
    int achados = 0;
    // Each line is read into a fresh record, and only the match is read again into cupom. The
    // search does not stop there, so that achados can show the number to be unique in the dump.
    for (const QString& l : DoTipo(14)) {
        TRegE14 c;
        c.PegaDadosTxt(l);
        if (c.NumDocto != QLatin1String("017250")) continue;
        cupom.Limpa();
        cupom.PegaDadosTxt(l);
        ++achados;
    }
    ASSERT_EQ(achados, 1);
    // Hundredths again: 121600 is 1216,00.
    EXPECT_EQ(cupom.SubTotDocto, 121600.0);
    EXPECT_EQ(cupom.TotLiquido, 121600.0);
    EXPECT_EQ(cupom.COO, QStringLiteral("027737"));

    QStringList itens;
    for (const QString& l : DoTipo(15)) {
        TRegE15 i;
        i.PegaDadosTxt(l);
        // An item is tied to its coupon by the coupon number together with the ECF's serial, not
        // by the COO, which is 027737 for this coupon.
        if (i.NumFab == cupom.NumFab && i.CCF_CVC_CBP == cupom.NumDocto) itens << l;
    }
    // Guards the access to itens[1] below.
    ASSERT_GE(itens.size(), 2);
    TRegE15 item;
    // The second item in file order. With 3 decimals 0002700 is 2,700; at the unit value of 267,99
    // that makes 723,57, and less the discount of 70,34 it leaves the 653,23 checked below.
    item.PegaDadosTxt(itens[1]);
    EXPECT_EQ(item.NumItem, QStringLiteral("002"));
    EXPECT_EQ(item.Quantidade, QStringLiteral("0002700"));
    EXPECT_EQ(item.DescItem, QStringLiteral("00007034"));
    EXPECT_EQ(item.VlrTotLiq, QStringLiteral("00000000065323"));
    EXPECT_EQ(item.DecimaisQte, QStringLiteral("3"));
    EXPECT_EQ(item.DecimaisVlr, QStringLiteral("2"));
    // The description keeps its fixed width of 100, padding included.
    EXPECT_EQ(item.Descricao.size(), 100);

    const QStringList e16 = DoTipo(16);
    ASSERT_FALSE(e16.isEmpty());
    TRegE16 doc;
    doc.PegaDadosTxt(e16.first());
    EXPECT_EQ(doc.Denominacao, QStringLiteral("MF"));
    EXPECT_EQ(doc.DataFimEmissao, QStringLiteral("01/04/2015"));
    EXPECT_EQ(doc.HoraFimEmissao, QStringLiteral("00:00:06"));
}

}  // namespace
