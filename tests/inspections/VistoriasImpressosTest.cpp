// The inspection window's printouts through the report layer's recording
// double, read back from their PDF files, and its list exports against
// files written by hand.

#include "VistoriaJanela.h"

#include "common/IniAplicacao.h"
#include "ini/IniFile.h"
#include "records/TInfOrgao.h"
#include "report/Preview.h"
#include "common/Rotinasgerais.h"

#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Fixture for the printouts. While a test runs, the recording previews stand in the report layer
// and the global OrgaoAtual carries two fixed office lines, so what prints is known beforehand. A
// test enters its records by SQL, presses a print button of the window w and reads the newest PDF
// back as text.
class VistoriasImpressos : public VistoriaJanela {
protected:
    void SetUp() override {
        // The base goes first, because the lines below already use its programa folder and its
        // record helpers.
        VistoriaJanela::SetUp();
        gravados = std::make_unique<report::RecordingPreviews>(programa->path());
        escopo = std::make_unique<report::PreviewsScope>(*gravados);
        // The copy has to be taken before the two fields are overwritten; TearDown would otherwise
        // put the test's own office back.
        orgaoAnterior = OrgaoAtual;
        OrgaoAtual.QUZ = "DIRETORIA REGIONAL NORTE";
        OrgaoAtual.MURZA = "AGENCIA DE PALMAS";
        Registros();
    }
    void TearDown() override {
        OrgaoAtual = orgaoAnterior;
        // The scope was built on *gravados, so it ends while the recorder still exists; the
        // recorder itself goes later, with the fixture.
        escopo.reset();
        VistoriaJanela::TearDown();
    }
    // One inner list of lines for each page of the newest PDF. A test that prints twice sees the
    // second print only, and at least one print must have been made, since last() needs an
    // element.
    QList<QStringList> Paginas() { return testsupport::PdfPages(gravados->pdfs().last()); }
    // Lines are joined by a line break and pages by a marker line: pages {a, b} and {c} give "a",
    // "b", "<página>", "c". A phrase looked for with contains() must therefore stand on one
    // printed line.
    QString Texto() {
        QStringList r;
        for (const QStringList& p : Paginas()) r << p.join('\n');
        return r.join("\n<página>\n");
    }
    // The term's page of the list's current process.
    void AbreTermo(const QString& numero) {
        // Reloading first brings in a process that the test has just inserted. The double click
        // needs the right current row, and Button12 works from the details page that the double
        // click opens. The assertion at the end leaves only this helper; the calling test goes on
        // after it.
        w->MostraProcessos(QString());
        VaiPara(numero);
        w->DBGrid1DblClick();
        w->Button12Click();
        ASSERT_EQ(Pagina(), "TabSheet7");
    }
    std::unique_ptr<report::RecordingPreviews> gravados;
    std::unique_ptr<report::PreviewsScope> escopo;
    TInfOrgao orgaoAnterior;
};

TEST_F(VistoriasImpressos, TheListRunsOverPagesWithItsHeadingsAndEachFooterCountsTheRowsPrintedSoFar) {
    // Sixty processes 12345678001 to 12345678060; the first has a name too
    // long for its column.
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, CNPJ, ANTCOD_EMP, ANTCOD_ESTAB, NOME, INSCRICAO) VALUES (3, 1, 0, 0, "
        "'COMERCIO DE MATERIAIS DE CONSTRUCAO E FERRAGENS REUNIDOS DO NORTE LIMITADA', 3003)");
    // Only the first process points to inscription 3003, the long name; the other 59 share 1001.
    // The LL suffix states a 64-bit base, as 12345678000 does not fit in 32 bits.
    for (int i = 1; i <= 60; ++i) Processo(QString::number(12345678000LL + i), 123, 77, i == 1 ? 3003 : 1001);
    w->MostraProcessos(QString());
    w->Button44Click();
    ASSERT_EQ(gravados->count(), 1);
    const QList<QStringList> paginas = Paginas();
    ASSERT_EQ(paginas.size(), 2);
    // Matches the plain number only. The edited form of the same row, such as "123.456 7806 0",
    // has no unbroken run of eleven digits, so a row is counted once although it prints its number
    // twice.
    static const QRegularExpression numero(QStringLiteral("\\b123456780[0-9][0-9]\\b"));
    static const QRegularExpression rodape(QStringLiteral("quantidade de registros: ([0-9]+)"));
    int acumulado = 0;
    for (int p = 0; p < paginas.size(); ++p) {
        const QString texto = paginas.at(p).join('\n');
        // The footer is compared with the running total, not with the rows of its own page: if the
        // first page printed 40 rows, the footers would have to read 40 and then 60.
        acumulado += int(texto.count(numero));
        EXPECT_TRUE(texto.contains("PROCESSOS TALPO PARA CONFERÊNCIA")) << p;
        EXPECT_TRUE(texto.contains(QStringLiteral("Página %1").arg(p + 1))) << p;
        EXPECT_TRUE(texto.contains("N. TALPO N.TALPO editado CONTRIBUINTE Inscrição Estad. Ord.Serv. Motivo")) << p;
        const QRegularExpressionMatch m = rodape.match(texto);
        // Stops here when the footer is missing, because captured(1) would then be empty and
        // convert to 0, hiding the real cause behind a wrong count.
        ASSERT_TRUE(m.hasMatch()) << p;
        EXPECT_EQ(m.captured(1).toInt(), acumulado) << p;
    }
    EXPECT_EQ(acumulado, 60);
    const QString todo = Texto();
    // The long name wraps; every word of it prints.
    for (const char* palavra : {"COMERCIO", "FERRAGENS", "REUNIDOS", "LIMITADA"})
        EXPECT_TRUE(todo.contains(QLatin1String(palavra))) << palavra;
    // The row follows the headings: the number, its edited form cut into 3, 3, 4 and 1 digits, the
    // taxpayer, the inscription 1001, the order 77 and the reason 5.
    EXPECT_TRUE(todo.contains("12345678060 123.456 7806 0 ALFA COMERCIO LTDA 1001 77 5")) << todo.right(400).toStdString();

    // Without "Talpo formatado" the second column prints empty.
    w->CheckBox1->setChecked(false);
    // setChecked() does not emit clicked(), so the handler is called by hand to make the window
    // take up the new state before printing.
    w->CheckBox1Click();
    w->Button44Click();
    EXPECT_FALSE(Texto().contains("123.456"));
    // An empty cell leaves no text in the PDF, so the number is followed directly by the name; the
    // column's heading still prints, as the next check shows.
    EXPECT_TRUE(Texto().contains("12345678060 ALFA COMERCIO LTDA 1001 77 5"));
    EXPECT_TRUE(Texto().contains("N.TALPO editado"));
}

TEST_F(VistoriasImpressos, TheTermAndTheIntimationCarryTheProcessTheAgentAndTheOfficeLines) {
    Processo("12345678901");
    AbreTermo("12345678901");
    w->Button25Click();
    const QString termo = Texto();
    // The literals hold accented letters in UTF-8 and so go through fromUtf8; read as Latin-1,
    // each accented letter would become two characters and never match.
    for (const char* t : {"GOVERNO DO ESTADO", "SECRETARIA DA FAZENDA", "ADMINISTRAÇÃO TRIBUTÁRIA",
                          "DIRETORIA REGIONAL NORTE", "AGENCIA DE PALMAS", "TERMO DE VISTORIA E INTIMAÇÃO FISCAL",
                          "PROCESSO: 12345678901", "NOME / RAZÃO SOCIAL: ALFA COMERCIO LTDA",
                          "CNPJ: 11222333000181", "INSCRIÇÃO ESTADUAL: 1001", "ORDEM DE SERVIÇO: 77",
                          "CATEGORIA VIST_PROC_CATEG UM - VIST_PROC_TIPOS DOIS", "1) O endereço constante no KERVO existe.",
                          "4) Contato direto com o proprietário / administrador", "repartição fazendária",
                          "- Contrato Social ou Requerimento de Empresário constitutivo;", "JOSE DA SILVA",
                          "AUDITOR CADASTRO 123", "Recebí em ___/_____/______, às ____:____ hs"})
        EXPECT_TRUE(termo.contains(QString::fromUtf8(t))) << t << "\n" << termo.toStdString();

    // Kept for a person to look at.
    QFile::remove(QDir(testsupport::pagesForReview()).filePath("vistoria_termo.pdf"));
    // QFile::copy does not overwrite, so the old copy is removed just before; otherwise a second
    // run would leave the first run's pages in place.
    QFile::copy(gravados->pdfs().last(), QDir(testsupport::pagesForReview()).filePath("vistoria_termo.pdf"));
    // The intimation prints from the page that is already open. From here on Texto() reads this
    // second PDF, which is why the term was put into its own string first.
    w->Button16Click();
    QFile::remove(QDir(testsupport::pagesForReview()).filePath("vistoria_intimacao.pdf"));
    QFile::copy(gravados->pdfs().last(), QDir(testsupport::pagesForReview()).filePath("vistoria_intimacao.pdf"));
    const QString intimacao = Texto();
    for (const char* t : {"TERMO DE VISTORIA e INTIMAÇÃO FISCAL", "DADOS DO CONTRIBUINTE INTIMADO",
                          "PROCESSO: 12345678901", "NOME / RAZÃO SOCIAL: ALFA COMERCIO LTDA",
                          "1 - Contrato Social ou Requerimento de Empresário constitutivo;",
                          "7 - Comprovante de residência", "JOSE DA SILVA", "AUDITOR CADASTRO 123",
                          "AGENCIA DE PALMAS"})
        EXPECT_TRUE(intimacao.contains(QString::fromUtf8(t))) << t << "\n" << intimacao.toStdString();
    // The term lists its documents with a dash, the intimation with numbers. The pattern is tied
    // to the start of a line because "1 - Contrato Social" itself contains "- Contrato Social".
    EXPECT_FALSE(intimacao.contains(QRegularExpression("(^|\\n)- Contrato Social")));
    EXPECT_EQ(gravados->count(), 2);
}

TEST_F(VistoriasImpressos, TheHeadingLinesAndTheOfficeOfTheParagraphComeFromTheSettings) {
    ini::IniFile ini(QDir(programa->path()).filePath("termos.ini"));
    // CABECALHO2 is left out on purpose: the printout must mix the two given headings with the
    // default of the one that is not set.
    ini.WriteString("TERMOS", "CABECALHO1", "ESTADO DO TOCANTINS");
    ini.WriteString("TERMOS", "CABECALHO3", "SUPERINTENDENCIA DE ADMINISTRACAO TRIBUTARIA");
    ini.WriteString("TERMOS", "REPARTICAO_VISTORIA", "Agencia de Atendimento de Gurupi");
    ini::IniFile* anterior = IniAplicacao;
    IniAplicacao = &ini;
    Processo("12345678901");
    AbreTermo("12345678901");
    w->Button16Click();
    // The pointer is put back as soon as the print is made, because ini is a local and ends with
    // this test. The checks below read the finished PDF and need no settings.
    IniAplicacao = anterior;
    const QString texto = Texto();
    EXPECT_TRUE(texto.contains("ESTADO DO TOCANTINS"));
    // An unset line keeps its neutral default.
    EXPECT_TRUE(texto.contains("SECRETARIA DA FAZENDA"));
    EXPECT_TRUE(texto.contains("SUPERINTENDENCIA DE ADMINISTRACAO TRIBUTARIA"));
    // A given line replaces its default; it does not print beside it.
    EXPECT_FALSE(texto.contains("GOVERNO DO ESTADO"));
    EXPECT_TRUE(texto.contains("Agencia de Atendimento de Gurupi")) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QString::fromUtf8("repartição fazendária")));
}

TEST_F(VistoriasImpressos, AProcessWhoseRegistersLackRowsPrintsEmptyValues) {
    // Agent 999, order 999 and inscription 9999 have no rows in the registers, and the update does
    // the same for category and type. The process must still be listed and printed, with its
    // number as the only value.
    Processo("99", 999, 999, 9999);
    Sql("UPDATE VIST_PROC_CAD2 SET CATEGORIA = 9, TIPO = 9 WHERE NUMERO_TALPO = '99'");
    AbreTermo("99");
    w->Button25Click();
    // value(0) gives an empty list when there is no page, so each lookup then answers "<ausente>"
    // instead of reading outside the list.
    const QStringList linhas = Paginas().value(0);
    // Returns the first line with the given beginning. The marker keeps two results apart: a label
    // printed without a value gives the label, a label not printed at all gives "<ausente>".
    const auto linha = [&](const QString& inicio) {
        for (const QString& l : linhas)
            if (l.startsWith(inicio)) return l;
        return QStringLiteral("<ausente>");
    };
    EXPECT_EQ(linha("PROCESSO:").toStdString(), "PROCESSO: 99");
    EXPECT_EQ(linha("NOME / RAZÃO SOCIAL:").toStdString(), "NOME / RAZÃO SOCIAL:");
    // Both labels share one printed line. With the two values empty nothing stands between them,
    // so the line found by "CNPJ:" also shows the empty inscription.
    EXPECT_EQ(linha("CNPJ:").toStdString(), "CNPJ: INSCRIÇÃO ESTADUAL:");
    EXPECT_EQ(linha("ORDEM DE SERVIÇO:").toStdString(), "ORDEM DE SERVIÇO:");
    // The dash between category and type is fixed text, so it stays when both descriptions are
    // empty.
    EXPECT_EQ(linha("CATEGORIA").toStdString(), "CATEGORIA -");
    EXPECT_NE(linha("CADASTRO"), "<ausente>");
    EXPECT_FALSE(Texto().contains("ALFA"));
}

TEST_F(VistoriasImpressos, TheBlankIntimationLeavesTheTaxpayerOutAndTheNextFilledOnePrintsItAgain) {
    Processo("12345678901");
    AbreTermo("12345678901");
    w->Button18Click();
    const QString branco = Texto();
    EXPECT_FALSE(branco.contains("12345678901"));
    EXPECT_FALSE(branco.contains("ALFA COMERCIO LTDA"));
    EXPECT_FALSE(branco.contains("11222333000181"));
    EXPECT_TRUE(branco.contains("JOSE DA SILVA"));
    EXPECT_TRUE(branco.contains("AUDITOR CADASTRO 123"));
    EXPECT_TRUE(branco.contains("DADOS DO CONTRIBUINTE INTIMADO"));
    // Printed on the same page straight after the blank form: whatever that form blanked must not
    // stay blank for the next one.
    w->Button16Click();
    const QString cheio = Texto();
    for (const char* t : {"12345678901", "ALFA COMERCIO LTDA", "11222333000181", "JOSE DA SILVA"})
        EXPECT_TRUE(cheio.contains(QLatin1String(t))) << t;
    // Back to the details page; the term's query is given back.
    w->BitBtn28Click();
    EXPECT_EQ(Pagina(), "TabSheet5");
    EXPECT_EQ(w->DBGrid7->dataSource(), nullptr);
}

// ---------------------------------------------------------------- exports

class VistoriasExporta : public VistoriasImpressos {
protected:
    // Opened without text mode, so line endings count in the comparison. A file that cannot be
    // opened reads as a marker, which shows in the failure message and is not confused with an
    // empty file.
    QByteArray Le(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
    }
    QByteArray Golden(const char* nome) { return Le(testsupport::fixturePath(QStringLiteral("exports/") + nome)); }
    // Byte for byte, shown line by line when they differ.
    static std::string Bytes(const QByteArray& b) { return b.toStdString(); }
};

TEST_F(VistoriasExporta, BothExportsWriteTheListAsShownWithOrWithoutTheFormattedNumber) {
    // The quotes inside the name bring the export's handling of quoted fields into the comparison
    // with the hand-written files.
    Sql("UPDATE VIST_SERVIDOR SET NOME = 'ANA \"NANA\" LIMA' WHERE CADASTRO = 456");
    Processo("12345678901", 123, 77, 1001, "4");
    Processo("99", 456, 88, 2002);
    Sql("UPDATE VIST_PROC_CAD2 SET COD_SITUACAO = 9 WHERE NUMERO_TALPO = '99'");
    // Concluded: not on the list shown, so not exported.
    Processo("7", 123, 77, 1001, "NULL", "1");
    w->MostraProcessos(QString());

    const QString txt = QDir(programa->path()).filePath("lista.txt");
    // The answers are queued before the button is pressed: the path for the save dialog, then No
    // to the offer to show the file. These are the two dialogs counted below.
    dialogs.answerSaveFile(txt).answerNo();
    w->Button39Click();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    const auto& escolha = dialogs.shown().front();
    EXPECT_EQ(escolha.folder, Rotinasgerais::PastaExportaTxt());
    EXPECT_EQ(QFileInfo(escolha.defaultName).fileName(), "VistCadastroTalpo.txt");
    EXPECT_TRUE(escolha.filter.contains("*.txt"));
    EXPECT_EQ(dialogs.questions(), QStringList{"exportado para " + txt + ". Quer vê-lo?"});
    EXPECT_EQ(Bytes(Le(txt)), Bytes(Golden("vistorias_talpo_formatado.csv")));

    w->CheckBox1->setChecked(false);
    w->CheckBox1Click();
    // Drops the record of the first export, so that front() below is the save dialog of the second
    // one.
    dialogs.clear();
    const QString csv = QDir(programa->path()).filePath("lista.csv");
    dialogs.answerSaveFile(csv).answerNo();
    w->Button43Click();
    EXPECT_EQ(dialogs.shown().front().folder, Rotinasgerais::PastaTmp());
    EXPECT_EQ(QFileInfo(dialogs.shown().front().defaultName).fileName(), "ProcessosVistoria.csv");
    EXPECT_EQ(Bytes(Le(csv)), Bytes(Golden("vistorias_talpo_sem_formato.csv")));

    // A cancelled choice writes nothing.
    dialogs.clear();
    // An empty path stands for a cancelled save dialog. The count of one shows that the offer to
    // view the file does not follow.
    dialogs.answerSaveFile(QString());
    w->Button43Click();
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(VistoriasExporta, AnEmptyListAndAnUnwritableFolderAreSaidAndWriteNothing) {
    w->MostraProcessos(QString());
    const QString vazio = QDir(programa->path()).filePath("vazio.txt");
    dialogs.answerSaveFile(vazio);
    w->Button39Click();
    // The export of an empty list ends in this message, and the offer to show the file is not
    // made.
    EXPECT_EQ(dialogs.messages(), QStringList{"nenhum registro encontrado na DataSet"});
    EXPECT_TRUE(dialogs.questions().isEmpty());

    // One open process is needed here: with an empty list the export would answer with the message
    // checked above and not get as far as the folder.
    Processo("100");
    w->MostraProcessos(QString());
    dialogs.clear();
    const QString impossivel = QDir(programa->path()).filePath("nao/existe/lista.txt");
    dialogs.answerSaveFile(impossivel);
    w->Button39Click();
    EXPECT_EQ(dialogs.messages(), QStringList{"Não foi possível gravar o arquivo " + impossivel +
                                              ": o arquivo ou a pasta dele não existe"});
    EXPECT_FALSE(QFileInfo::exists(impossivel));
}

}  // namespace
