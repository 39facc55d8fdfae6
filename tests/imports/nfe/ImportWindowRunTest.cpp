// The import page of the import window: the folder choice, the checks and
// questions before a run, the run over a tree of files in its own thread
// with its summary, results file and store rows, a cancel, and a batch row
// that cannot be written.

#include "CancelaAoLadoDeGravacao.h"
#include "CorpusSupport.h"
#include "GravacaoAberta.h"
#include "ImportWindowFixture.h"

#include "common/EncerraPorSinal.h"
#include "common/TFrAguarde.h"
#include "fb/Query.h"
#include "imports/nfe/TFrXmlDlgDiret2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DataSource.h"
#include "ui/CloseRequest.h"
#include "ui/PageControl.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <csignal>

#include <gtest/gtest.h>

using namespace xmlteste;

namespace {

QStringList Itens(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// The note's Id as the store keeps it.
QString Id(int n) { return QStringLiteral("NFE") + ChaveNota(n); }

// The chooser answers with a folder (an empty one: cancelled) and keeps the
// folder it was opened on.
struct Escolha {
    Escolha() : anterior(XmlDlgDiret2().MostraModal) {}
    ~Escolha() { XmlDlgDiret2().MostraModal = anterior; }
    std::function<bool(TFrXmlDlgDiret2&)> anterior;
    QString aberta;
    void Responde(const QString& pasta) {
        XmlDlgDiret2().MostraModal = [this, pasta](TFrXmlDlgDiret2& d) {
            aberta = d.Diretorio();
            if (pasta.isEmpty()) return false;
            d.MostraPasta(pasta);
            return true;
        };
    }
};

// The summary grid as "RESULT=n" for the outcomes that occurred.
QStringList Contagens(const QTableWidget* g) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 1)->text() != QStringLiteral("0")) r << g->item(i, 0)->text() + QLatin1Char('=') + g->item(i, 1)->text();
    return r;
}

// Each batch as the list of batches shows it: "code|situation".
QStringList Situacoes(JanelaImportacao& t) {
    Tdmxmlfb2& x = *t.armazem.xml;
    fb::Query* q = x.CsImportacoes()->DataSet();
    QStringList r;
    for (q->First(); !q->Eof(); q->Next())
        r << q->FieldByName(QStringLiteral("CODIGO")).AsString() + QLatin1Char('|') +
                 q->FieldByName(QStringLiteral("SITUACAO")).AsString();
    x.FechaDataSet(q);
    return r;
}

// The lines of a results file: UTF-8 after its byte-order mark (a file
// without the mark gives one line saying so).
QStringList LinhasDoResultado(const QByteArray& bytes) {
    if (!bytes.startsWith("\xEF\xBB\xBF")) return {QStringLiteral("<arquivo sem a marca do UTF-8>")};
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
}

// The lines of a batch's results file.
QStringList Resultado(JanelaImportacao& t, int lote) {
    QFile f(t.armazem.programa.file(QStringLiteral("Resultados/IMPORTACAO_%1.txt").arg(lote)));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return LinhasDoResultado(f.readAll());
}

// The per-file grid as "file|outcome|stage" lines.
QStringList Log(const QTableWidget* g) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) {
        // The offset of a parse error is the parser's to give.
        QString etapa = g->item(i, 3)->text();
        if (etapa.startsWith(QStringLiteral("posição "))) etapa = QStringLiteral("posição");
        r << g->item(i, 1)->text() + QLatin1Char('|') + g->item(i, 2)->text() + QLatin1Char('|') + etapa;
    }
    return r;
}

}  // namespace

// ============================================================ folder choice

TEST(ImportWindowFolders, EachChoiceReplacesTheListOfTheChoiceBefore) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    const QString raiz = t.armazem.pasta.file(QStringLiteral("xmls"));
    for (const char* p : {"xmls/2025/jan", "xmls/2025/fev", "xmls/2026"}) QDir().mkpath(t.armazem.pasta.file(p));
    Escolha e;
    w.Button3->click();

    e.Responde(raiz + QStringLiteral("/2025"));
    w.Button1->click();
    const QStringList filho{CaminhoNativo(raiz + "/2025"), CaminhoNativo(raiz + "/2025/fev"), CaminhoNativo(raiz + "/2025/jan")};
    EXPECT_EQ(Itens(w.ListBox1), filho) << "subfolders follow their folder, in name order";

    w.Button1->click();
    EXPECT_EQ(Itens(w.ListBox1), filho) << "the same folder again";

    e.Responde(raiz + QStringLiteral("/2026"));
    w.Button1->click();
    EXPECT_EQ(Itens(w.ListBox1), QStringList{CaminhoNativo(raiz + "/2026")}) << "a sibling in place of the first choice";
    EXPECT_EQ(w.Label13->text(), CaminhoNativo(raiz + "/2026"));

    e.Responde(raiz);
    w.Button1->click();
    EXPECT_EQ(Itens(w.ListBox1), (QStringList{CaminhoNativo(raiz)} + filho + QStringList{CaminhoNativo(raiz + "/2026")}))
        << "the parent after its children: each once, in the parent's order";
    EXPECT_EQ(e.aberta, QDir::cleanPath(raiz + "/2026")) << "the chooser opens on the folder chosen last";
    EXPECT_EQ(LeIniXml(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"), QString()), CaminhoNativo(raiz));
    EXPECT_EQ(w.Label13->text(), CaminhoNativo(raiz));
    EXPECT_FALSE(w.Label20->isVisibleTo(&w));
}

TEST(ImportWindowFolders, GoneIniFolderOpensOnTheProgramFolderAndCancelChangesNothing) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    GravaIniXml(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"), t.armazem.pasta.file(QStringLiteral("sumiu")));
    Escolha e;
    e.Responde(QString());
    w.Button3->click();
    w.Button1->click();
    EXPECT_EQ(e.aberta, QDir::cleanPath(t.armazem.programa.path()));
    EXPECT_FALSE(QDir(t.armazem.pasta.file(QStringLiteral("sumiu"))).exists()) << "a gone folder is not created again";
    EXPECT_TRUE(Itens(w.ListBox1).isEmpty());
    EXPECT_EQ(LeIniXml(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTAXML"), QString()),
              t.armazem.pasta.file(QStringLiteral("sumiu")))
        << "a cancelled choice writes nothing";

    // A folder that goes away while it is chosen: named, lists untouched.
    const QString some = t.armazem.pasta.file(QStringLiteral("some"));
    QDir().mkpath(some);
    XmlDlgDiret2().MostraModal = [some](TFrXmlDlgDiret2& d) {
        d.MostraPasta(some);
        QDir(some).removeRecursively();
        return true;
    };
    w.Button1->click();
    EXPECT_EQ(t.dialogos().messages().last(), QStringLiteral("diretorio [") + CaminhoNativo(some) + QStringLiteral("] não encontrado"));
    EXPECT_TRUE(Itens(w.ListBox1).isEmpty());
}

// ================================================ checks before the run

TEST(ImportWindowRun, ChecksAndQuestionsBeforeTheRun) {
    struct Caso {
        const char* nome;
        const char* descricao;
        bool comPasta;
        QList<bool> respostas;  // the two questions
        const char* mensagem;   // empty: none
        bool roda;
    };
    const Caso casos[] = {
        {"empty description", "", true, {}, "atribua um nome para esta importação", false},
        {"no folder", "lote", false, {}, "nenhuma pasta foi selecionada", false},
        {"No to the first question", "lote", true, {false}, "", false},
        {"No to the second question", "lote", true, {true, false}, "", false},
        {"blanks are a description", "   ", true, {true, true}, "", true},
    };
    for (const Caso& c : casos) {
        JanelaImportacao t;
        TFrIniDllXmlNfe2& w = *t.janela;
        ASSERT_TRUE(w.Prepara());
        w.Button3->click();
        w.Edit1->setText(QString::fromUtf8(c.descricao));
        if (c.comPasta) w.ListBox1->addItem(t.armazem.pasta.path());
        for (bool r : c.respostas) t.dialogos().answerQuestion(r);
        w.Button8->click();
        EXPECT_EQ(t.dialogos().pendingAnswers(), 0) << c.nome;
        if (*c.mensagem)
            EXPECT_EQ(t.dialogos().messages(), QStringList{QString::fromUtf8(c.mensagem)}) << c.nome;
        else
            EXPECT_TRUE(t.dialogos().messages().isEmpty()) << c.nome;
        if (!c.respostas.isEmpty())
            EXPECT_EQ(t.dialogos().questions().first(),
                      QStringLiteral("prossegue na importação descrita como \"") + QString::fromUtf8(c.descricao) +
                          QStringLiteral("\"?"))
                << c.nome;
        if (c.respostas.size() > 1)
            EXPECT_EQ(t.dialogos().questions().at(1),
                      QStringLiteral("confirma a importação dos arquivos *.xml das pastas abaixo: 1 pasta(s), 0 arquivo(s)?"))
                << c.nome;
        EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_0_IMPXML")),
                  QStringList{c.roda ? QStringLiteral("1") : QStringLiteral("0")})
            << c.nome;
        EXPECT_EQ(w.Paginas()->ActivePage(), c.roda ? w.TabSheet12 : w.TabSheet2) << c.nome;
    }
}

// ============================================================== the run

// A tree of files: notes, a duplicate key, a cancellation, a malformed file,
// a bare NFe, an upper-case extension, a text file, a read-only subfolder
// and a link back to the top (not followed).
TEST(ImportWindowRun, TreeOfFilesGivesSummaryLogResultsFileAndRows) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString raiz = t.armazem.pasta.file(QStringLiteral("lote"));
    GravaArquivo(raiz + "/a1.xml", NotaAutorizada(1));
    GravaArquivo(raiz + "/a2.XML", NotaAutorizada(2));
    GravaArquivo(raiz + "/leia.txt", NotaAutorizada(9));
    GravaArquivo(raiz + "/ruim.xml", "<?xml version=\"1.0\"?><nfeProc><NFe></nfeProc>");
    GravaArquivo(raiz + "/nua/c1.xml", NfeSemProtocolo(4));
    GravaArquivo(raiz + "/somente/b1.xml", NotaAutorizada(3));
    GravaArquivo(raiz + "/somente/b2.xml", NotaAutorizada(1));
    GravaArquivo(raiz + "/somente/b3.xml", CancelamentoNota(2));
    ASSERT_TRUE(QFile::setPermissions(raiz + "/somente", QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QFile::link(raiz, raiz + "/laco"));

    Escolha e;
    e.Responde(raiz);
    w.Button3->click();
    w.Edit1->setText(QStringLiteral("NOTAS DE MARÇO"));
    w.Button1->click();
    ASSERT_EQ(Itens(w.ListBox1), (QStringList{CaminhoNativo(raiz), CaminhoNativo(raiz + "/nua"), CaminhoNativo(raiz + "/somente")}));
    t.dialogos().answerYes().answerYes();
    w.Button8->click();
    QFile::setPermissions(raiz + "/somente", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The question before the run tells the folders and files it reads.
    ASSERT_EQ(t.dialogos().questions().size(), 2);
    EXPECT_EQ(t.dialogos().questions().at(1),
              QStringLiteral("confirma a importação dos arquivos *.xml das pastas abaixo: 3 pasta(s), 7 arquivo(s)?"));

    // Nothing modal between the start and the summary.
    EXPECT_TRUE(t.dialogos().messages().isEmpty()) << t.dialogos().messages().join(" / ").toStdString();
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet12);
    EXPECT_EQ(w.Label21->text(), QStringLiteral("IMPORTAÇÃO 1: operação realizada. Convém sair e depois voltar à tela de "
                                                "AUDITORIA para que os XML´s importador sejam atualizados no banco de dados"));
    EXPECT_EQ(Contagens(w.StringGrid1), (QStringList{"DUPLICADA=1", "EVENTO=1", "NAO_IMPORTADO=1", "NOTA=3", "XML_INVALIDO=1"}));
    // Note 2 is cancelled by b3.xml, read after it: its line says so.
    EXPECT_EQ(Log(w.StringGrid2), (QStringList{"a1.xml|NOTA|AUTORIZADA", "a2.XML|NOTA|CANCELADA", "ruim.xml|XML_INVALIDO|posição",
                                                "c1.xml|NAO_IMPORTADO|NFe", "b1.xml|NOTA|AUTORIZADA", "b2.xml|DUPLICADA|nfeProc",
                                                "b3.xml|EVENTO|"}));
    EXPECT_EQ(w.StringGrid2->item(3, 0)->text(), CaminhoNativo(raiz + "/nua"));
    EXPECT_EQ(w.StringGrid2->item(0, 4)->text(), ChaveNota(1));
    EXPECT_EQ(Itens(w.ListBox2), Itens(w.ListBox1));
    EXPECT_EQ(w.Label4->text(), QStringLiteral("7"));
    EXPECT_EQ(w.Label6->text(), QStringLiteral("7"));
    EXPECT_EQ(w.Label17->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Label19->text(), QStringLiteral("Firebird"));
    EXPECT_TRUE(w.Label10->text().endsWith(QStringLiteral(" hs")));
    EXPECT_FALSE(w.ProgressBar1->isVisibleTo(&w));
    EXPECT_FALSE(w.Button7->isVisibleTo(&w));
    EXPECT_FALSE(w.Button8->isHidden());
    EXPECT_FALSE(w.BitBtn1->isHidden());
    EXPECT_TRUE(w.Button1->isHidden()) << "the folder choice waits for the page to be entered again";

    // The folder chosen names the batch; its subfolders came with it.
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT CODIGO, DESCRICAO, DIRETORIO FROM X000_0_IMPXML")),
              QStringList{QStringLiteral("1|NOTAS DE MARÇO|") + CaminhoNativo(raiz)});
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT ID, CODIMPORTACAO FROM X001_IDE ORDER BY ID")),
              (QStringList{Id(1) + "|1", Id(2) + "|1", Id(3) + "|1"}));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT NOMEARQ, CODIGOIMP FROM X000_ARQXML ORDER BY NOMEARQ")),
              (QStringList{"a1.xml|1", "a2.XML|1", "b1.xml|1"}));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X111_PROD")), QStringList{"3"});

    // The results file of the batch, read back.
    const QString arquivo = t.armazem.programa.file(QStringLiteral("Resultados/IMPORTACAO_1.txt"));
    EXPECT_EQ(w.ArquivoResultado, CaminhoNativo(arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = LinhasDoResultado(f.readAll());
    EXPECT_EQ(linhas.first(), QStringLiteral("IMPORTAÇÃO 1 - NOTAS DE MARÇO"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("NOTA: 3")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("LIDOS: 7")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("\"") + CaminhoNativo(raiz + "/somente") +
                                QStringLiteral("\";\"b2.xml\";\"DUPLICADA\";\"nfeProc\";\"já importada no lote 1, arquivo ") +
                                CaminhoNativo(raiz + "/a1.xml") + QStringLiteral("\";\"\"")))
        << linhas.join("\n").toStdString();

    // Esc on the summary goes back to the import page.
    w.show();
    w.FormKeyPress(QChar(27));
    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet2);
}

// The log's columns take their widths from its first lines: a file with a
// long name that comes after them leaves the file column as the first lines
// make it; the same file among the first lines widens it, up to the log's
// widest column. The folders are short and the names are the file column's
// own, so that the temporary folder's path, however long, sizes nothing.
TEST(ImportWindowRun, TheLogColumnsAreSizedFromItsFirstLines) {
    const int primeiras = 3;
    const QString nomeLongo = QString(90, QLatin1Char('p')) + QStringLiteral(".xml");
    const auto larguraDoArquivo = [&](bool longoPrimeiro) {
        JanelaImportacao t;
        TFrIniDllXmlNfe2& w = *t.janela;
        EXPECT_TRUE(w.Prepara());
        w.LinhasMedidasDoLog = primeiras;
        const QString curtos = t.armazem.pasta.file(QStringLiteral("c"));
        const QString longo = t.armazem.pasta.file(QStringLiteral("l"));
        // Files the reader refuses at once: one line each.
        for (int n = 0; n < primeiras + 2; ++n)
            GravaArquivo(curtos + QStringLiteral("/r%1.xml").arg(n, 3, 10, QLatin1Char('0')), "<nfeProc>");
        GravaArquivo(longo + QLatin1Char('/') + nomeLongo, "<nfeProc>");
        w.Button3->click();
        w.Edit1->setText(QStringLiteral("larguras"));
        if (longoPrimeiro) w.ListBox1->addItem(CaminhoNativo(longo));
        w.ListBox1->addItem(CaminhoNativo(curtos));
        if (!longoPrimeiro) w.ListBox1->addItem(CaminhoNativo(longo));
        t.dialogos().answerYes().answerYes();
        w.Button8->click();
        EXPECT_EQ(w.StringGrid2->rowCount(), primeiras + 3);
        EXPECT_EQ(w.StringGrid2->item(longoPrimeiro ? 0 : primeiras + 2, 1)->text(), nomeLongo);
        return w.StringGrid2->columnWidth(1);
    };
    const int depois = larguraDoArquivo(false);
    const int antes = larguraDoArquivo(true);
    EXPECT_EQ(antes, 350) << "a long name among the first lines widens its column to the cap";
    EXPECT_LT(depois, antes) << "a line after the first ones does not size the column";
}

// A cancel arriving while the third of ten files is read: the third is
// finished, the fourth never begun, every stored note whole. The second
// file repeats the first, so two of the three files read are notes stored:
// the summary says so, and the batch keeps its folder and its end time.
TEST(ImportWindowRun, CancelDuringTheThirdFileReadsNoFurther) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("dez"));
    for (int n = 1; n <= 10; ++n)
        GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n, 2, 10, QLatin1Char('0')), NotaAutorizada(n == 2 ? 1 : n));
    w.Button3->click();
    w.ListBox1->addItem(CaminhoNativo(pasta));
    w.AoIniciarImportacao = [&w](ImportacaoPastasXml& imp) {
        imp.AoIniciarArquivo = [&w](int ordinal) {
            if (ordinal == 3)
                QMetaObject::invokeMethod(w.Button7, [&w] { w.Button7->click(); }, Qt::BlockingQueuedConnection);
        };
    };
    t.dialogos().answerYes().answerYes();
    const QDateTime antes = QDateTime::currentDateTime().addMSecs(-1000);
    w.Button8->click();
    const QDateTime depois = QDateTime::currentDateTime().addMSecs(1000);

    EXPECT_TRUE(w.Interrompe);
    EXPECT_EQ(w.Resumo.lidos, 3);
    EXPECT_EQ(w.Label21->text(), QStringLiteral("IMPORTAÇÃO 1: operação interrompida; notas gravadas: 2 (arquivos lidos: 3)"));
    EXPECT_EQ(Log(w.StringGrid2), (QStringList{"n01.xml|NOTA|AUTORIZADA", "n02.xml|DUPLICADA|nfeProc", "n03.xml|NOTA|AUTORIZADA"}));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT I.ID, COUNT(P.CODIGO) FROM X001_IDE I LEFT JOIN X111_PROD P "
                                      "ON P.CODIGONFE = I.CODIGONFE GROUP BY I.ID ORDER BY I.ID")),
              (QStringList{Id(1) + "|1", Id(3) + "|1"}));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"2"});
    EXPECT_TRUE(w.Button7->isHidden());
    EXPECT_FALSE(w.BitBtn1->isHidden());
    // The batch, cut short by the cancel, is listed as such, with the
    // folder it read and the moment it ended.
    EXPECT_EQ(Situacoes(t), QStringList{"1|INTERROMPIDA"});
    {
        Tdmxmlfb2& x = *t.armazem.xml;
        fb::Query* q = x.CsImportacoes()->DataSet();
        ASSERT_FALSE(q->Eof());
        EXPECT_EQ(q->FieldByName(QStringLiteral("DIRETORIO")).AsString(), CaminhoNativo(pasta));
        ASSERT_FALSE(q->FieldByName(QStringLiteral("FIM")).IsNull());
        const QDateTime fim = q->FieldByName(QStringLiteral("FIM")).AsDateTime();
        EXPECT_TRUE(antes <= fim && fim <= depois) << fim.toString(Qt::ISODate).toStdString();
        x.FechaDataSet(q);
    }
    const QStringList resultado = Resultado(t, 1);
    EXPECT_TRUE(resultado.contains(QStringLiteral("operação interrompida"))) << resultado.join("\n").toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral("LIDOS: 3")));
}

// The folders a batch row names: the ones chosen, without the subfolders
// each brought into the list.
TEST(ImportWindowRun, TheBatchNamesTheFoldersChosen) {
    struct Caso {
        QStringList pastas;
        const char* diretorio;
    };
    const Caso casos[] = {
        {{"/n/lote"}, "/n/lote"},
        {{"/n/lote", "/n/lote/a", "/n/lote/a/b", "/n/lote/c"}, "/n/lote"},
        // A name that begins as another's is no folder inside it.
        {{"/n/lote", "/n/lote2", "/n/lote/a"}, "/n/lote; /n/lote2"},
        {{"/n/b", "/n/b/x", "/m", "/m/y"}, "/n/b; /m"},
        {{"/", "/n", "/n/b"}, "/"},
        {{}, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(PastasDoLote(c.pastas), QLatin1String(c.diretorio)) << c.pastas.join(' ').toStdString();
}

// The run's log, kept packed, gives back each line as it was written: texts
// empty, accented, long enough to need two and three bytes for their
// length, folders that come back after another, and a line replaced in the
// middle, which leaves the others as they were.
TEST(ImportWindowRun, TheLogGivesBackEveryLineAsItWasWritten) {
    const QString longa = QString(200, QLatin1Char('x'));
    const QString enorme = QString(40000, QChar(0x00e7));  // two bytes each in UTF-8: longer than a block
    const std::vector<LinhaLogImportacaoXml> linhas = {
        {"/n/entradas", "a.xml", "NOTA", "AUTORIZADA", "26240411222333000181550010000000011000000010", ""},
        {"/n/entradas", "ção é.XML", "ERRO", "X111_PROD", longa, "texto cortado | data ilegível"},
        {"/n/saídas", "", "", "", "", ""},
        {"/n/entradas", "c.xml", "XML_INVALIDO", "posição 12", enorme, longa},
        {"", "sem pasta.xml", "AUSENTE", "", "arquivo não encontrado", ""},
        {"/n/saídas", "d.xml", "NOTA", "CANCELADA", "chave", "😀"},
    };
    const auto Campos = [](const LinhaLogImportacaoXml& l) {
        return QStringList{l.pasta, l.arquivo, l.resultado, l.etapa, l.mensagem, l.avisos};
    };
    LogImportacaoXml log;
    EXPECT_TRUE(log.isEmpty());
    for (const LinhaLogImportacaoXml& l : linhas) log << l;
    std::vector<LinhaLogImportacaoXml> esperadas = linhas;
    ASSERT_EQ(log.size(), qsizetype(esperadas.size()));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez == 0 ? "as written" : "after the fourth line was replaced");
        for (size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(Campos(log.at(qsizetype(i))), Campos(esperadas[i])) << i;
        size_t i = 0;
        for (const LinhaLogImportacaoXml& l : log) EXPECT_EQ(Campos(l), Campos(esperadas[i++]));
        EXPECT_EQ(i, esperadas.size());
        esperadas[3].etapa = QStringLiteral("CANCELADA");
        esperadas[3].pasta = QStringLiteral("/outra");
        log.replace(3, esperadas[3]);
    }
    EXPECT_EQ(log.size(), qsizetype(linhas.size()));
}

// A cancel arriving once the last file has begun (the window's count
// still behind): every file is read, the batch is ended, and the summary
// says so, not that the run was interrupted.
TEST(ImportWindowRun, ACancelOnceTheLastFileHasBegunLeavesNothingUnreadAndSaysSo) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("dez"));
    for (int n = 1; n <= 10; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n, 2, 10, QLatin1Char('0')), NotaAutorizada(n));
    w.Button3->click();
    w.ListBox1->addItem(CaminhoNativo(pasta));
    w.AoIniciarImportacao = [&w](ImportacaoPastasXml& imp) {
        imp.AoIniciarArquivo = [&w](int ordinal) {
            if (ordinal == 10)
                QMetaObject::invokeMethod(w.Button7, [&w] { w.Button7->click(); }, Qt::BlockingQueuedConnection);
        };
    };
    t.dialogos().answerYes().answerYes();
    w.Button8->click();

    EXPECT_TRUE(w.Interrompe);
    EXPECT_EQ(w.Resumo.lidos, 10);
    EXPECT_EQ(w.Label21->text(),
              QStringLiteral("IMPORTAÇÃO 1: operação realizada (\"Cancela\" chegou depois de começada a leitura do último "
                             "arquivo: todos os arquivos foram lidos). Convém sair e depois voltar à tela de AUDITORIA "
                             "para que os XML´s importador sejam atualizados no banco de dados"));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X001_IDE")), QStringList{"10"});
    EXPECT_EQ(Situacoes(t), QStringList{"1|CONCLUIDA"});
    const QStringList resultado = Resultado(t, 1);
    EXPECT_FALSE(resultado.contains(QStringLiteral("operação interrompida"))) << resultado.join("\n").toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral(
        "\"Cancela\" chegou depois de começada a leitura do último arquivo: todos os arquivos foram lidos")))
        << resultado.join("\n").toStdString();
    EXPECT_TRUE(resultado.contains(QStringLiteral("LIDOS: 10")));
}

// The program asked to close (SIGINT) while the fourth of ten files is
// read, the window shown modally as the program shows it: the run stops as
// "Cancela" stops it (the fourth note finished, no fifth begun), the
// summary and its results file are written, the window closes once the run
// is over, and then the main window's close follows. No question is asked.
TEST(ImportWindowRun, ACloseRequestDuringARunStopsItWritesTheSummaryAndClosesTheWindow) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("dez"));
    for (int n = 1; n <= 10; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n, 2, 10, QLatin1Char('0')), NotaAutorizada(n));
    w.Button3->click();
    w.Edit1->setText(QStringLiteral("LOTE FECHADO"));
    w.ListBox1->addItem(CaminhoNativo(pasta));
    QStringList log;
    const ui::CloseLogSink anterior = ui::SetCloseLogSink([&log](const QString& l) { log << l; });
    bool principalFechada = false;
    w.AoIniciarImportacao = [&](ImportacaoPastasXml& imp) {
        imp.AoIniciarArquivo = [&](int ordinal) {
            if (ordinal == 4)
                QMetaObject::invokeMethod(
                    &w, [&] { EncerraPorSinal(SIGINT, [&] { principalFechada = true; }); }, Qt::BlockingQueuedConnection);
        };
    };
    t.dialogos().answerYes().answerYes();
    w.setModal(true);
    w.show();
    w.Button8->click();
    QElapsedTimer relogio;
    relogio.start();
    while (!principalFechada && relogio.elapsed() < 10000) QTest::qWait(20);
    ui::ClearCloseRequest();
    ui::SetCloseLogSink(anterior);

    EXPECT_TRUE(principalFechada);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Resumo.lidos, 4);
    EXPECT_EQ(w.Label21->text(), QStringLiteral("IMPORTAÇÃO 1: operação interrompida; notas gravadas: 4 (arquivos lidos: 4)"));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT I.ID, COUNT(P.CODIGO) FROM X001_IDE I LEFT JOIN X111_PROD P "
                                      "ON P.CODIGONFE = I.CODIGONFE GROUP BY I.ID ORDER BY I.ID")),
              (QStringList{Id(1) + "|1", Id(2) + "|1", Id(3) + "|1", Id(4) + "|1"}));
    QFile resultado(t.armazem.programa.file(QStringLiteral("Resultados/IMPORTACAO_1.txt")));
    ASSERT_TRUE(resultado.open(QIODevice::ReadOnly));
    const QStringList linhas = LinhasDoResultado(resultado.readAll());
    EXPECT_EQ(linhas.first(), QStringLiteral("IMPORTAÇÃO 1 - LOTE FECHADO"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("LIDOS: 4"))) << linhas.join("\n").toStdString();
    EXPECT_EQ(t.dialogos().questions().size(), 2);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("SIGINT recebido"))) << log.join("\n").toStdString();
}

// The batch row refused by the store: the run stops before any file and
// says why on the summary.
TEST(ImportWindowRun, FailingBatchRowStopsTheRunWithNothingRead) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ConstroiTabelas(t.armazem.Caminho());
    ExecutaScript(t.armazem.Caminho(), QStringLiteral("CREATE EXCEPTION E_LOTE_RECUSADO 'lote recusado';\n"
                                                      "SET TERM ^ ;\n"
                                                      "CREATE TRIGGER T_LOTE_RECUSADO FOR X000_0_IMPXML BEFORE INSERT AS\n"
                                                      "BEGIN EXCEPTION E_LOTE_RECUSADO; END^\n"
                                                      "SET TERM ; ^\n"));
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("tres"));
    for (int n = 1; n <= 3; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n), NotaAutorizada(n));
    w.Button3->click();
    w.ListBox1->addItem(CaminhoNativo(pasta));
    t.dialogos().answerYes().answerYes();
    w.Button8->click();

    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet12);
    EXPECT_TRUE(w.Label21->text().startsWith(QStringLiteral("a importação não pôde ser registrada no banco de dados: ")))
        << w.Label21->text().toStdString();
    EXPECT_TRUE(w.Label21->text().contains(QStringLiteral("lote recusado")));
    EXPECT_TRUE(w.Label21->text().endsWith(QStringLiteral("nenhum arquivo foi lido")));
    EXPECT_EQ(w.Resumo.lidos, 0);
    EXPECT_EQ(w.StringGrid2->rowCount(), 0);
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X001_IDE")), QStringList{"0"});
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"0"});
    EXPECT_FALSE(w.Button8->isHidden());
}

// A store marked read-only opens for reading, and the run says in plain
// words why its batch could not be registered; nothing is read.
TEST(ImportWindowRun, AReadOnlyStoreSaysWhyTheBatchCouldNotBeRegistered) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    t.armazem.xml->FechaBancoDeDados();
    QProcess gfix;
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-mode"), QStringLiteral("read_only"), QStringLiteral("-user"),
                                        QStringLiteral("SYSDBA"), QStringLiteral("-password"), QStringLiteral("masterkey"),
                                        t.armazem.Caminho()});
    ASSERT_TRUE(gfix.waitForFinished(60000));
    ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAllStandardError().toStdString();
    ASSERT_TRUE(w.Prepara()) << t.armazem.xml->MensagemFalha.toStdString();
    const QString pasta = t.armazem.pasta.file(QStringLiteral("um"));
    GravaArquivo(pasta + "/n1.xml", NotaAutorizada(1));
    ImportaPasta(t, pasta);

    EXPECT_EQ(w.Paginas()->ActivePage(), w.TabSheet12);
    const QString texto = w.Label21->text();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("a importação não pôde ser registrada no banco de dados: o banco de dados "
                                                "está marcado somente para leitura, e nada pode ser gravado nele (")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("read-only database"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("nenhum arquivo foi lido"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("criação do banco"))) << texto.toStdString();
    EXPECT_EQ(w.Resumo.lidos, 0);
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_0_IMPXML")), QStringList{"0"});
}

// Folders without any XML file: the run ends at once, its batch registered.
TEST(ImportWindowRun, FoldersWithoutXmlFilesEndAtOnceWithTheirBatch) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("vazia"));
    GravaArquivo(pasta + "/leia.txt", "nada");
    w.Button3->click();
    w.ListBox1->addItem(CaminhoNativo(pasta));
    t.dialogos().answerYes().answerYes();
    w.Button8->click();
    EXPECT_TRUE(w.Label21->text().startsWith(QStringLiteral("IMPORTAÇÃO 1: operação realizada")));
    EXPECT_EQ(Itens(w.ListBox2), QStringList{CaminhoNativo(pasta)});
    EXPECT_TRUE(Contagens(w.StringGrid1).isEmpty());
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_0_IMPXML")), QStringList{"1"});
    EXPECT_EQ(w.Label4->text(), QStringLiteral("0"));
}

// The real corpus copied to a temporary folder and imported through the
// window: its 59 files give 43 notes, 6 events and 10 documents not
// imported, as the corpus's description counts them.
TEST(ImportWindowRun, TheCorpusThroughTheWindowGivesItsCounts) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("corpus"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QDir origem(testsupport::corpusPath(QStringLiteral("nfe")));
    for (const QString& nome : origem.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(origem.filePath(nome), pasta + QLatin1Char('/') + nome));
    w.Button3->click();
    w.ListBox1->addItem(CaminhoNativo(pasta));
    t.dialogos().answerYes().answerYes();
    w.Button8->click();
    EXPECT_EQ(w.Resumo.lidos, 59);
    EXPECT_EQ(Contagens(w.StringGrid1), (QStringList{"EVENTO=6", "NAO_IMPORTADO=10", "NOTA=43"}));
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"43"});
}

// A real note with "Ω", "≥" and an emoji in a product description, in its
// file's name and in its folder's name, imported through the window: the
// batch is read whole; the summary and the results file keep the folder,
// the name and every warning with the characters as they are, while the
// store holds "?" for them; the same folder again finds the note already
// imported.
TEST(ImportWindowRun, CharactersTheStoreCannotHoldInANoteItsNameAndFolderKeepTheBatchWhole) {
    BREVANTON_REQUIRE_CORPUS(QStringLiteral("nfe"));
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    QFile origem(testsupport::corpusPath(QStringLiteral("nfe")) + QStringLiteral("/05_v4_ComLocalEntrega.xml"));
    ASSERT_TRUE(origem.open(QIODevice::ReadOnly));
    QByteArray bytes = origem.readAll();
    const QByteArray item2 = "<xProd>PN:T5D-02932LIC  -- SOFTWARE B</xProd>";
    ASSERT_EQ(bytes.count(item2), 1);
    bytes.replace(item2, "<xProd>PN:T5D-02932LIC  -- SOFTWARE B \xce\xa9 \xe2\x89\xa5 \xf0\x9f\x98\x80</xProd>");
    const QString pasta = CaminhoNativo(t.armazem.pasta.file(QStringLiteral("notas Ω ≥ 😀")));
    const QString nome = QStringLiteral("nota Ω ≥ 😀.xml");
    GravaArquivo(pasta + QLatin1Char('/') + nome, bytes);
    const QString chave = QStringLiteral("35110264542918000145553392048039911837511733");
    const QString tres = QStringLiteral("\"Ω\", \"≥\", \"😀\" gravados como \"?\"");
    const QString gravada = CaminhoNativo(t.armazem.pasta.file(QStringLiteral("notas ? ? ?")));

    ImportaPasta(t, pasta, QStringLiteral("ESPECIAIS"));
    EXPECT_TRUE(t.dialogos().messages().isEmpty()) << t.dialogos().messages().join(" / ").toStdString();
    EXPECT_EQ(Contagens(w.StringGrid1), QStringList{"NOTA=1"});
    const QString lote = QStringLiteral("importação 1, campo X000_0_IMPXML.DIRETORIO: ") + tres;
    EXPECT_EQ(w.Label21->text(), QStringLiteral("IMPORTAÇÃO 1: operação realizada. Convém sair e depois voltar à tela de "
                                                "AUDITORIA para que os XML´s importador sejam atualizados no banco de dados\n") +
                                     lote);
    ASSERT_EQ(w.StringGrid2->rowCount(), 1);
    QStringList celulas;
    for (int c = 0; c < 6; ++c) celulas << w.StringGrid2->item(0, c)->text();
    EXPECT_EQ(celulas.mid(0, 5), (QStringList{pasta, nome, "NOTA", "AUTORIZADA", chave}));
    const QString nota = QStringLiteral("nota ") + chave;
    for (const QString& aviso : {nota + QStringLiteral(", item 2, campo X111_PROD.xProd: ") + tres,
                                 nota + QStringLiteral(", campo X000_ARQXML.PATHARQ: ") + tres,
                                 nota + QStringLiteral(", campo X000_ARQXML.NOMEARQ: ") + tres})
        EXPECT_TRUE(celulas[5].split(QStringLiteral(" | ")).contains(aviso)) << aviso.toStdString() << "\n"
                                                                           << celulas[5].toStdString();
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT I.ID, COUNT(P.CODIGO) FROM X001_IDE I JOIN X111_PROD P "
                                      "ON P.CODIGONFE = I.CODIGONFE GROUP BY I.ID")),
              QStringList{QStringLiteral("NFE") + chave + QStringLiteral("|2")});
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT PATHARQ, NOMEARQ FROM X000_ARQXML")),
              QStringList{gravada + QStringLiteral("/|nota ? ? ?.xml")});

    // The results file holds what the summary shows, character for character.
    const QStringList linhas = Resultado(t, 1);
    EXPECT_EQ(linhas.value(0), QStringLiteral("IMPORTAÇÃO 1 - ESPECIAIS"));
    EXPECT_EQ(linhas.value(3), lote) << linhas.join("\n").toStdString();
    QStringList campos;
    for (QString c : celulas) campos << QLatin1Char('"') + c.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    EXPECT_TRUE(linhas.contains(campos.join(QLatin1Char(';')))) << linhas.join("\n").toStdString();

    // The same folder again: the note is the one already imported.
    ImportaPasta(t, pasta, QStringLiteral("DE NOVO"));
    EXPECT_EQ(Contagens(w.StringGrid1), QStringList{"DUPLICADA=1"});
    ASSERT_EQ(w.StringGrid2->rowCount(), 1);
    EXPECT_EQ(w.StringGrid2->item(0, 4)->text(),
              QStringLiteral("já importada no lote 1, arquivo ") + gravada + QStringLiteral("/nota ? ? ?.xml"));
    EXPECT_EQ(Resultado(t, 2).value(3), QStringLiteral("importação 2, campo X000_0_IMPXML.DIRETORIO: ") + tres);
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"1"});
}

// Pictures of the main, import, summary and search pages for a person to
// look at (left in the build's review folder).
TEST(ImportWindowPictures, MainImportSummaryAndSearchPages) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("fotos"));
    GravaArquivo(pasta + "/n1.xml", NotaAutorizada(1));
    GravaArquivo(pasta + "/n2.xml", NotaAutorizada(1));
    GravaArquivo(pasta + "/ruim.xml", "<nfeProc>");
    w.resize(1100, 760);
    w.show();
    const auto foto = [&w](const char* nome) {
        const QString arquivo = testsupport::pagesForReview() + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png");
        EXPECT_TRUE(w.grab().save(arquivo)) << arquivo.toStdString();
    };
    foto("janela_xml_principal");
    w.Button3->click();
    w.ListBox1->addItem(CaminhoNativo(pasta));
    foto("janela_xml_importacao");
    t.dialogos().answerYes().answerYes();
    w.Button8->click();
    foto("janela_xml_resumo");
    w.MostraPaginaPrincipal();
    w.Button85->click();
    w.ListBox5->addItem(CaminhoNativo(pasta));
    t.dialogos().answerYes();
    w.Button88->click();
    foto("janela_xml_busca");
    w.PageControlTab11->setActivePageIndex(1);
    foto("janela_xml_busca_resultado");
    EXPECT_EQ(w.Label71->text(), QStringLiteral("3"));
}

// ========================================= another program's open write

namespace {

// The texts of the wait window each time it is shown.
struct VigiaExibicao : QObject {
    QStringList textos;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* a = qobject_cast<TFrAguarde*>(o)) textos << a->Memo1->toPlainText();
        return false;
    }
};

// What the wait window says while the first note's file row waits for this
// program's second connection.
QString EsperaPelaPrimeiraNota() {
    return QStringLiteral("outro programa gravou em X000_ARQXML e ainda não terminou: ") +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QStringLiteral(", processo ") +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral(", usuário SYSDBA, nesta máquina");
}

// The file row of note n stored and not committed by another connection.
QString LinhaDaNota(int n) {
    return QStringLiteral("INSERT INTO X000_ARQXML (CODIGONFE, CODIGOIMP, INFNFE_ID) VALUES (-1, -1, '") + Id(n) +
           QStringLiteral("')");
}
QString LinhaDaPrimeiraNota() { return LinhaDaNota(1); }

}  // namespace

// While the first note's file row waits for another connection's row of the
// same key, stored and not committed, the wait window names the holder and
// offers its "Cancela": it, or the program's close asked from outside
// (SIGTERM), stops the waiting statement on the spot, well before its try's
// second ends, and so the run, the note undone whole and no
// file further read; the summary and the results file say that the run was
// interrupted and that nothing was stored.
TEST(ImportWindowRun, ANoteWaitingForAnotherProgramsOpenWriteNamesTheHolderAndCancelaOrACloseStopsTheRunWithTheNoteUndone) {
    for (const bool pelaJanela : {true, false}) {
        SCOPED_TRACE(pelaJanela ? "Cancela" : "SIGTERM");
        JanelaImportacao t;
        TFrIniDllXmlNfe2& w = *t.janela;
        ASSERT_TRUE(w.Prepara());
        const QString pasta = t.armazem.pasta.file(QStringLiteral("tres"));
        for (int n = 1; n <= 3; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n, 2, 10, QLatin1Char('0')), NotaAutorizada(n));
        w.Button3->click();
        w.ListBox1->addItem(CaminhoNativo(pasta));
        testsupport::GravacaoPorConfirmar gravacao(t.armazem.xml->db.params(), false, QString());
        ASSERT_TRUE(gravacao.Abre(LinhaDaPrimeiraNota()));
        TFrAguarde aguarde;
        TFrAguarde* aguardeAnterior = FrAguarde;
        FrAguarde = &aguarde;
        VigiaExibicao vistas;
        aguarde.installEventFilter(&vistas);
        QStringList log;
        const ui::CloseLogSink anterior = ui::SetCloseLogSink([&log](const QString& l) { log << l; });
        bool principalFechada = false;
        QElapsedTimer relogio;
        qint64 pedido = -1;
        QTimer botao;
        botao.setInterval(10);
        QObject::connect(&botao, &QTimer::timeout, [&] {
            if (!aguarde.isVisible() || !aguarde.ButtonCancela->isVisible()) return;
            botao.stop();
            relogio.start();
            pedido = 0;
            if (pelaJanela)
                aguarde.ButtonCancela->click();
            else
                EncerraPorSinal(SIGTERM, [&] { principalFechada = true; });
        });
        // A run that never offers the stop still ends, once the holder lets go.
        QTimer salvaguarda;
        salvaguarda.setSingleShot(true);
        QObject::connect(&salvaguarda, &QTimer::timeout, [&] { gravacao.Libera(false); });
        salvaguarda.start(15000);
        botao.start();
        t.dialogos().answerYes().answerYes();
        w.setModal(true);
        w.show();
        w.Button8->click();
        const qint64 fim = pedido < 0 ? -1 : relogio.elapsed();
        botao.stop();
        if (!pelaJanela) {
            QElapsedTimer fechando;
            fechando.start();
            while (!principalFechada && fechando.elapsed() < 10000) QTest::qWait(20);
            EXPECT_TRUE(principalFechada);
        }
        ui::ClearCloseRequest();
        ui::SetCloseLogSink(anterior);
        FrAguarde = aguardeAnterior;

        EXPECT_EQ(vistas.textos, QStringList{QStringLiteral("aguardando: ") + EsperaPelaPrimeiraNota()});
        EXPECT_FALSE(aguarde.isVisible());
        EXPECT_GE(pedido, 0) << "no Cancela offered while the note waited";
        EXPECT_LT(fim, 500);
        EXPECT_TRUE(w.Resumo.interrompida);
        EXPECT_EQ(w.Resumo.lidos, 1);
        EXPECT_EQ(w.Label21->text(), QStringLiteral("IMPORTAÇÃO 1: operação interrompida; notas gravadas: 0 (arquivos lidos: 1)"));
        EXPECT_EQ(Log(w.StringGrid2), QStringList{"n01.xml|INTERROMPIDA|"});
        ASSERT_EQ(w.StringGrid2->rowCount(), 1);
        EXPECT_EQ(w.StringGrid2->item(0, 4)->text(),
                  QStringLiteral("gravação cancelada enquanto esperava: ") + EsperaPelaPrimeiraNota());
        const QStringList resultado = Resultado(t, 1);
        EXPECT_TRUE(resultado.contains(QStringLiteral("operação interrompida"))) << resultado.join("\n").toStdString();
        EXPECT_TRUE(resultado.contains(QStringLiteral("LIDOS: 1")));
        EXPECT_TRUE(resultado.contains(QStringLiteral("NOTA: 0")));
        // The stop is the user's, not a failure of the file.
        EXPECT_TRUE(resultado.contains(QStringLiteral("INTERROMPIDA: 1"))) << resultado.join("\n").toStdString();
        EXPECT_TRUE(resultado.contains(QStringLiteral("ERRO: 0"))) << resultado.join("\n").toStdString();
        gravacao.Termina(false);
        EXPECT_EQ(Situacoes(t), QStringList{"1|INTERROMPIDA"});
        // Nothing of the note: neither its file row nor its other tables.
        EXPECT_EQ(t.Linhas(QStringLiteral("SELECT (SELECT COUNT(*) FROM X000_ARQXML), (SELECT COUNT(*) FROM X001_IDE), "
                                          "(SELECT COUNT(*) FROM X111_PROD) FROM RDB$DATABASE")),
                  QStringList{"0|0|0"});
        w.hide();
    }
}

// The holder undoes its row while the first note waits: the wait window,
// up meanwhile naming it, goes, and the run stores every note.
TEST(ImportWindowRun, ANoteWaitingForAnotherProgramsOpenWriteThatIsUndoneIsStoredAndTheRunEndsWhole) {
    JanelaImportacao t;
    TFrIniDllXmlNfe2& w = *t.janela;
    ASSERT_TRUE(w.Prepara());
    const QString pasta = t.armazem.pasta.file(QStringLiteral("tres"));
    for (int n = 1; n <= 3; ++n) GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(n, 2, 10, QLatin1Char('0')), NotaAutorizada(n));
    w.Button3->click();
    w.ListBox1->addItem(CaminhoNativo(pasta));
    testsupport::GravacaoPorConfirmar gravacao(t.armazem.xml->db.params(), false, QString());
    ASSERT_TRUE(gravacao.Abre(LinhaDaPrimeiraNota()));
    TFrAguarde aguarde;
    TFrAguarde* aguardeAnterior = FrAguarde;
    FrAguarde = &aguarde;
    VigiaExibicao vistas;
    aguarde.installEventFilter(&vistas);
    // One "Cancela" at a time: the page's own is back once the wait ended.
    QList<bool> cancelaDaPagina;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!aguarde.isVisible()) return;
        vigia.stop();
        cancelaDaPagina << !w.Button7->isHidden();
        gravacao.Libera(false);
    });
    w.AoIniciarImportacao = [&](ImportacaoPastasXml& imp) {
        imp.AoIniciarArquivo = [&](int ordinal) {
            if (ordinal == 2)
                QMetaObject::invokeMethod(
                    &w, [&] { cancelaDaPagina << !w.Button7->isHidden(); }, Qt::BlockingQueuedConnection);
        };
    };
    // A run that never says it waits still ends, once the holder lets go.
    QTimer salvaguarda;
    salvaguarda.setSingleShot(true);
    QObject::connect(&salvaguarda, &QTimer::timeout, [&] { gravacao.Libera(false); });
    salvaguarda.start(15000);
    vigia.start();
    t.dialogos().answerYes().answerYes();
    w.Button8->click();
    vigia.stop();
    FrAguarde = aguardeAnterior;
    gravacao.Termina(false);

    EXPECT_EQ(vistas.textos, QStringList{QStringLiteral("aguardando: ") + EsperaPelaPrimeiraNota()});
    EXPECT_FALSE(aguarde.isVisible());
    EXPECT_EQ(cancelaDaPagina, QList<bool>({false, true}));
    EXPECT_FALSE(w.Resumo.interrompida);
    EXPECT_TRUE(w.Resumo.falha.isEmpty()) << w.Resumo.falha.toStdString();
    EXPECT_EQ(Log(w.StringGrid2), (QStringList{"n01.xml|NOTA|AUTORIZADA", "n02.xml|NOTA|AUTORIZADA", "n03.xml|NOTA|AUTORIZADA"}));
    EXPECT_TRUE(w.Label21->text().startsWith(QStringLiteral("IMPORTAÇÃO 1: operação realizada"))) << w.Label21->text();
    EXPECT_EQ(Situacoes(t), QStringList{"1|CONCLUIDA"});
    EXPECT_EQ(t.Linhas(QStringLiteral("SELECT I.ID, COUNT(P.CODIGO) FROM X001_IDE I LEFT JOIN X111_PROD P "
                                      "ON P.CODIGONFE = I.CODIGONFE GROUP BY I.ID ORDER BY I.ID")),
              (QStringList{Id(1) + "|1", Id(2) + "|1", Id(3) + "|1"}));
}

// "Cancela" pressed while a note waits for another program's open write
// undoes that note; whether it was the first file or the last, the summary
// says the run was stopped and counts the notes the store holds, and the
// batch is not marked as ended.
TEST(ImportWindowRun, ACancelWhileTheFirstOrTheLastNoteWaitsSaysTheStopAndCountsTheNotesStored) {
    const struct {
        const char* caso;
        int notas[2];  // the notes of n01.xml and n02.xml; note 1 waits
        const char* resumo;
        QStringList log;
    } casos[] = {
        {"first of two", {1, 2}, "IMPORTAÇÃO 1: operação interrompida; notas gravadas: 0 (arquivos lidos: 1)",
         {"n01.xml|INTERROMPIDA|"}},
        {"last of two", {2, 1}, "IMPORTAÇÃO 1: operação interrompida; notas gravadas: 1 (arquivos lidos: 2)",
         {"n01.xml|NOTA|AUTORIZADA", "n02.xml|INTERROMPIDA|"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        JanelaImportacao t;
        TFrIniDllXmlNfe2& w = *t.janela;
        ASSERT_TRUE(w.Prepara());
        const QString pasta = t.armazem.pasta.file(QStringLiteral("duas"));
        for (int i = 0; i < 2; ++i)
            GravaArquivo(pasta + QStringLiteral("/n%1.xml").arg(i + 1, 2, 10, QLatin1Char('0')), NotaAutorizada(c.notas[i]));
        w.Button3->click();
        w.ListBox1->addItem(CaminhoNativo(pasta));
        testsupport::GravacaoPorConfirmar gravacao(t.armazem.xml->db.params(), false, QString());
        ASSERT_TRUE(gravacao.Abre(LinhaDaPrimeiraNota()));
        t.dialogos().answerYes().answerYes();
        const testsupport::CancelaVisto visto = testsupport::CancelaAoLadoDe(gravacao, [&] { w.Button8->click(); });

        EXPECT_TRUE(testsupport::CanceladaAoFimDaTentativa(visto));
        EXPECT_TRUE(w.Resumo.interrompida);
        EXPECT_FALSE(w.Resumo.cancelaTardio);
        EXPECT_EQ(w.Label21->text(), QString::fromUtf8(c.resumo));
        EXPECT_EQ(Log(w.StringGrid2), c.log);
        // The count said is the store's: the notes held whole, none of the
        // one that waited.
        const QStringList gravadas = t.Linhas(QStringLiteral("SELECT ID FROM X001_IDE ORDER BY ID"));
        EXPECT_TRUE(w.Label21->text().contains(QStringLiteral("notas gravadas: %1 ").arg(gravadas.size())));
        EXPECT_FALSE(gravadas.contains(Id(1)));
        EXPECT_EQ(t.Linhas(QStringLiteral("SELECT COUNT(*) FROM X000_ARQXML WHERE INFNFE_ID = '") + Id(1) +
                           QLatin1Char('\'')),
                  QStringList{"0"});
        EXPECT_EQ(Situacoes(t), QStringList{"1|INTERROMPIDA"});
        const QStringList resultado = Resultado(t, 1);
        EXPECT_TRUE(resultado.contains(QStringLiteral("operação interrompida"))) << resultado.join("\n").toStdString();
        EXPECT_FALSE(resultado.contains(AvisoCancelaTardio())) << resultado.join("\n").toStdString();
    }
}
