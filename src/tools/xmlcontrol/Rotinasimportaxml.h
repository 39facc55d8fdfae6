#pragma once

// The storing of NF-e XML files in the register A3_TEXTOXML, shared by the
// control window's import and the main window's folder import: one file is
// read through a reader of the tool, its key looked up, and a new note stored
// whole through one prepared INSERT with bound values; the batches commit,
// and the caller renames a committed file "imp_<name>". And the folder
// import's own module state.

#include <QElapsedTimer>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QProgressBar;
namespace fb {
class Query;
}

namespace miraduto {

class ImportacaoXmlMiraduto;
class Tdmmiraduto;

enum class ResultadoArquivoXml { Armazenado, NaoNfe, JaImportado };

// Reads and, when it is a new NF-e, stores one file through q, whose one
// INSERT is prepared on the first file and then only given each file's
// values (its text as a blob); nothing is committed here (see LoteXml).
// comando holds the statement and the file's values once they were read.
// A text that does not parse is no NF-e (the reader's Motivo says why);
// other failures pass on.
ResultadoArquivoXml ArmazenaArquivoXml(const QString& caminho, fb::Query& q, QStringList& comando);
// The same with the reader and the key test given (an import run on a
// connection of its own): chaveNova answers whether no row has that key.
ResultadoArquivoXml ArmazenaArquivoXml(const QString& caminho, Tdmmiraduto& leitor,
                                       const std::function<bool(const QString& chave)>& chaveNova, fb::Query& q,
                                       QStringList& comando);

// The commits of an import run: the stored rows are committed in batches (so
// many files, or so much time, whichever comes first, and at the end), and a
// stored file is renamed only once its row is committed; a rename never
// replaces a file (the collision is listed, the file keeps its name).
class LoteXml {
public:
    explicit LoteXml(int arquivos = 300, int milissegundos = 3000);
    // Commits through confirma instead of the query module.
    LoteXml(std::function<void()> confirma, int arquivos, int milissegundos);
    // Commits what is pending (a run stopped by a failure keeps it).
    ~LoteXml();
    LoteXml(const LoteXml&) = delete;
    LoteXml& operator=(const LoteXml&) = delete;
    // A file whose row was just stored, and the name it takes once committed
    // (empty: it keeps its name).
    void Armazenado(const QString& antigo, const QString& novo);
    // Commits and renames what is pending.
    void Confirma();
    // The closing message's line of each stored file that kept its name.
    QStringList NaoRenomeados;

private:
    std::function<void()> confirma_;
    int arquivos_;
    int milissegundos_;
    QElapsedTimer relogio_;
    QList<QPair<QString, QString>> pendentes_;
};

// The file's text as stored: its lines (cut at CR, LF or CR LF), each
// followed by CR LF.
QByteArray TextoArmazenado(const QString& caminho);

// While it lives the tool's reader asks, views and renames nothing.
class Silencio {
public:
    Silencio();
    ~Silencio();
    Silencio(const Silencio&) = delete;
    Silencio& operator=(const Silencio&) = delete;

private:
    bool anterior_ = false;
};

// The head of an import run's closing message: "operação concluída." (or
// "operação interrompida" for a run stopped by the user) and the counts of
// files read, stored, not registrable, already imported and failed; then,
// when the hold found an earlier run that never let go (anterior names it,
// as ImportacaoXmlMiraduto::InterrompidaAntes), a line that says so.
QString TextoResumoImportacao(int lidos, int armazenados, int naoRegistraveis, int jaImportados, int falhas,
                              bool interrompida = false, const QString& anterior = QString());
// Shows the closing message: the head above and, one a line, each file that
// was not stored or kept its name with its reason ("<path>: <reason>",
// detalhes), then each failure, on the lines page of the tool's message
// window, which scrolls however many files a run left out; with no such
// line, the head alone in a message box.
void MostraResumoImportacao(const QString& cabeca, const QStringList& detalhes, const QStringList& falhas);

// The lines of the closing message for one file not stored or not renamed;
// motivo: why the rename failed (the name being taken, or what the system
// said).
QString LinhaNaoRegistravel(const QString& caminho, const QString& motivo);
QString LinhaJaImportado(const QString& caminho);
QString LinhaNaoRenomeado(const QString& caminho, const QString& novo, const QString& motivo);
// The file such a line names: the text before its ": não registrável" or
// ": já importado"; any other line as it is.
QString CaminhoDaLinha(const QString& linha);

// The folder import of the main window.
namespace ImportaXmlDaPasta {

// Keeps the caller's query for the stores; only the first call counts (as
// long as that query exists).
void Inicializa(fb::Query& query);
bool Iniciada();
// The folders' "*.xml" files stored by the control window's import run (its
// own thread and connection, on the kept query's database), each stored file
// renamed "imp_<name>" (never over an existing file); the output lists
// emptied first; a file that fails is logged in Falhas and the run goes on. Raises "ERRO ROTINA ImportaXmlDaPasta::ImportaXml -> CLASSE NÃO
// INICIADA" before Inicializa.
void ImportaXml(const QStringList& pastas, QStringList& pastasLidas, QStringList& maFormacao, QStringList& jaImportados,
                QProgressBar* barra);
// Stops the run going on before its next file (from the window's thread).
void Cancela();
// Whether a run is going on.
bool EmCurso();
// Called with each run before it starts (tests act on it from there).
extern std::function<void(ImportacaoXmlMiraduto&)> AoIniciar;
// One file: true when stored; failures pass on.
bool AgregaMiraduto(const QString& caminho, QStringList& maFormacao, QStringList& jaImportados);

// The progress maximum the caller sets; the counts of the last run.
extern int TotalArquivos;
extern int ArquivosLidos;
extern int ArquivosProcessados;
extern QStringList ComandoSql;
// "<path>: <reason>" of each file that failed in the last run.
extern QStringList Falhas;
// The closing message's line of each file not stored or not renamed.
extern QStringList Detalhes;

}  // namespace ImportaXmlDaPasta

// PreparaImportaXml of the main window: ImportaXmlDaPasta::Inicializa.
inline void PreparaImportaXml(fb::Query& query) { ImportaXmlDaPasta::Inicializa(query); }

}  // namespace miraduto
