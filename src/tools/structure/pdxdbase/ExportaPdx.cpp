/*
 * Turns Paradox and dBase tables into other forms: structure text, a C++ class pair, delimited
 * text and plain file copies. The class and structure outputs load a table's definitions by path
 * into a local desktop::Table and build line lists, which are kept in the caller's QStringLists
 * until a save step writes them. The record export instead walks an open table from first to last
 * record and writes each line as it goes. File dialogs belong to the caller, so functions that
 * change their settings do it under a scope guard. Questions to the user come before the writes
 * they cover, and a "no" ends that operation or skips that table.
 */
#include "tools/structure/pdxdbase/ExportaPdx.h"
#include "common/PerguntaSeAbre.h"

#include "common/AvisoCaracteres.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "desktop/Table.h"
#include "tools/structure/generators/ClasseInf.h"
#include "tools/structure/generators/TClasseCriaTabela.h"
#include "tools/structure/generators/TPassaPar.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QRegularExpression>

namespace pranchelo {

namespace {

const QString kFiltroTexto = QStringLiteral("arquivos texto (*.txt);;todos os arquivos (*.*)");
const QString kSelecionaTabela = QStringLiteral("seleciona uma tabela na grade ao lado");

// The dialog's settings, put back when the scope ends.
class GuardaDialogo {
public:
    // Keeps copies of the three settings and a reference to the dialog, so the dialog must outlive
    // the guard. FileName is not among them: the name the user chose is still in the dialog after
    // the scope ends.
    explicit GuardaDialogo(ui::FileDialog& d)
        : d_(d), filtro_(d.Filter), pasta_(d.InitialDir), extensao_(d.DefaultExt) {}
    ~GuardaDialogo() {
        d_.Filter = filtro_;
        d_.InitialDir = pasta_;
        d_.DefaultExt = extensao_;
    }

private:
    ui::FileDialog& d_;
    QString filtro_, pasta_, extensao_;
};

// One delimited line: each value is wrapped in double quotes and its inner quotes are doubled, so
// a;b and c"d become "a;b";"c""d". Because of the quoting, a semicolon inside a value does not
// split it. The loop variable is a copy, so replace leaves the caller's list alone.
QString Linha(const QStringList& valores) {
    QStringList q;
    for (QString v : valores) q << QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return q.join(QLatin1Char(';'));
}

}  // namespace

// The position in the array is the kind number, so entries must not be reordered or removed; names
// repeat where several kinds share one. With 22 entries, 3 gives "Long Integer", 14 gives
// "+(AutoIncrement)", and -1 or 22 falls back to "Binary".
QString NomeTipoEstrutura(int tipo) {
    static const char* const nomes[] = {
        "Binary", "Alpha",  "Short",  "Long Integer", "Short",   "Logical",        "Number",  "$ (money)",
        "#(BCD)", "Date",   "Time",   "@ (TimeStamp)", "Byte",   "Alpha",          "+(AutoIncrement)", "Binary",
        "Memo",   "Graphic", "Formatted Memo", "Ole",  "Ole",    "Binary",
    };
    if (tipo < 0 || tipo >= int(std::size(nomes))) return QStringLiteral("Binary");
    return QString::fromUtf8(nomes[tipo]);
}

// Each table adds a block that opens with an empty line and the hyphens, then its name, one line
// per field as name, kind and size, and its indexes. Since a block has no closing line of its own,
// the last hyphens are added once after the loop.
QStringList TextoEstrutura(const QStringList& arquivos) {
    const QString hifens = QStringLiteral("//") + QString(29, QLatin1Char('-'));
    QStringList out;
    for (const QString& arquivo : arquivos) {
        desktop::Table t;
        t.setTableName(arquivo);
        t.ReadDefinitions();
        out << QString() << hifens << QStringLiteral("Nome tabela:") << QStringLiteral("    ") + NomeArquivoCaminho(arquivo)
            << QStringLiteral("Estrutura da Tabela:");
        for (const desktop::DefCampo& c : t.FieldDefinitions())
            out << QStringLiteral("    ") + c.Name + QStringLiteral(", ") + NomeTipoEstrutura(c.DataType) +
                       QStringLiteral(", ") + QString::number(c.Size);
        out << QStringLiteral("Índices da Tabela:");
        for (const desktop::DefIndice& d : t.IndexDefinitions()) {
            // An index definition without a name is taken as the primary one; a named one is
            // listed as secondary with its name before the fields.
            QString l = d.Name.isEmpty() ? QStringLiteral("    Primário{ ")
                                         : QStringLiteral("    Secundário{ ") + d.Name + QStringLiteral(", ");
            l += QStringLiteral("campos: ") + d.Fields;
            if (!d.Source.isEmpty()) l += QStringLiteral(", Arquivo Índice: ") + NomeArquivoCaminho(d.Source);
            out << l + QStringLiteral(" }");
        }
        if (!t.IndexNote().isEmpty()) out << QStringLiteral("    ") + t.IndexNote();
    }
    out << hifens;
    return out;
}

bool GravaTextoEstrutura(const QStringList& linhas, ui::FileDialog& dialogo) {
    GuardaDialogo guarda(dialogo);
    dialogo.Filter = kFiltroTexto;
    dialogo.DefaultExt = QStringLiteral("txt");
    // Execute runs first and leaves its choice in FileName, which the write check then reads.
    // Cancelling or failing the check returns before any line is written, and the guard still
    // restores the dialog.
    if (!dialogo.Execute() || !PodeGravarArquivo(dialogo.FileName, dialogo.FileName)) return false;
    Rotinasgerais::GravaLinhasTexto(dialogo.FileName, linhas);
    return true;
}

void CriaClasseTabela(const QString& caminho, QStringList& cpp, QStringList& h, bool acrescenta) {
    // The class needs the definitions only: read from the file, without
    // opening the table, so a table open elsewhere (the data page) is no
    // obstacle.
    desktop::Table t;
    t.setTableName(caminho);
    t.ReadDefinitions();
    // p carries a pointer to the local table, so it may not outlive this call. CriaTextoClasseInf
    // has to run before the two copies, which take the .cpp and .h text from the same p.
    TPassaPar p;
    p.Tabela = &t;
    CriaTextoClasseInf(p, false);
    CopiaTextoClasseCpp(p, cpp, acrescenta);
    CopiaTextoClasseH(p, h, acrescenta);
}

// Appending is forced here: with false each table would replace the text of the one before, and
// three files would leave only the third class.
void CriaClassesTabelas(const QStringList& arquivos, QStringList& cpp, QStringList& h) {
    for (const QString& a : arquivos) CriaClasseTabela(a, cpp, h, true);
}

// adicionarTexto is a reference because the all-tables path switches it on for the caller as well.
// The single-table path hands over only the path of the open table, whose definitions are then
// read again from the file, so the open table keeps its current record.
void CriaClasse(bool todasAsTabelas, bool& adicionarTexto, const QStringList& arquivos,
                const desktop::Table& tabelaAberta, QStringList& cpp, QStringList& h) {
    if (todasAsTabelas) {
        adicionarTexto = true;
        CriaClassesTabelas(arquivos, cpp, h);
    } else if (tabelaAberta.Active()) {
        CriaClasseTabela(tabelaAberta.FilePath(), cpp, h, adicionarTexto);
    } else {
        ui::ShowMessage(QStringLiteral("Antes, dê um duplo clique sobre o nome do arquivo"));
    }
}

bool CriaTextoCriaTabelas(const QStringList& arquivos, QStringList& cpp, QStringList& h) {
    cpp.clear();
    h.clear();
    // The generator does its work in the constructor, filling the two lists it is given; ok is
    // ready as soon as the object exists. The lists are cleared beforehand, so text of an earlier
    // run does not stay in front.
    TClasseCriaTabela gerador(arquivos, cpp, h);
    ui::ShowMessage(gerador.ok ? QStringLiteral("operação bem sucedida") : QStringLiteral("problemas"));
    return gerador.ok;
}

// For /x/Cli.txt the pair is /x/Cli.cpp and /x/Cli.h, the include names Cli.h and the guard macro
// is CliH. Both overwrite questions are asked before the lists are touched, so a "no" to the
// second file leaves neither file nor list changed.
bool SalvaClasse(const QString& arquivo, QStringList& cpp, QStringList& h) {
    if (cpp.isEmpty()) return false;
    const QString B = CaminhoSemExtensao(arquivo);
    const QString N = NomeArquivoCaminho(B);
    const QString C = B + QStringLiteral(".cpp");
    const QString H = B + QStringLiteral(".h");
    for (const QString& f : {C, H})
        if (Rotinasgerais::ExisteArquivo(f) &&
            !Rotinasgerais::Pergunta(QStringLiteral("arquivo ") + f + QStringLiteral(" já existe. Quer gravar sobre ele")))
            return false;
    cpp.insert(0, QStringLiteral("#include \"") + N + QStringLiteral(".h\""));
    // The two guard lines go in at positions 0 and 1 in this order, which keeps #ifndef ahead of
    // #define and both ahead of the class text.
    h.insert(0, QStringLiteral("#ifndef ") + N + QLatin1Char('H'));
    h.insert(1, QStringLiteral("#define ") + N + QLatin1Char('H'));
    h << QStringLiteral("#endif");
    // The pair is one save: a character either file cannot hold is said
    // before the first is written.
    Rotinasgerais::RecusaForaDaCp1252(C, cpp);
    Rotinasgerais::RecusaForaDaCp1252(H, h);
    Rotinasgerais::GravaLinhasTexto(C, cpp);
    Rotinasgerais::GravaLinhasTexto(H, h);
    return true;
}

bool SalvaClasseDialogo(ui::FileDialog& dialogo, QStringList& cpp, QStringList& h) {
    // Tested before the dialog opens, so the user is not asked for a file name when there is no
    // text to save.
    if (cpp.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Antes, Crie o arquivo classe, através do botão acima"));
        return false;
    }
    if (!dialogo.Execute()) return false;
    return SalvaClasse(dialogo.FileName, cpp, h);
}

// Scans the table's folder once, in name order, and compares names without regard to case, so
// CLI.PX is found for cli.db. completeBaseName cuts only the last extension: for a.b.db the
// companions must be named a.b. The table itself is left out, and callers that need it add it
// themselves.
QStringList ArquivosDaTabela(const QString& tabela) {
    const QFileInfo fi(tabela);
    const QString base = fi.completeBaseName();
    const QString lado = QFileInfo(desktop::ArquivoIndices(tabela)).fileName();
    // Accepts X or Y followed by exactly two hexadecimal digits: X0A matches, X1 and X0AB do not.
    static const QRegularExpression indiceParadox(QStringLiteral("^[XY][0-9A-F]{2}$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QStringList proprios = {QStringLiteral("PX"), QStringLiteral("MB"), QStringLiteral("VAL"),
                                         QStringLiteral("DBT"), QStringLiteral("MDX")};
    QStringList out;
    for (const QString& n : fi.absoluteDir().entryList(QDir::Files, QDir::Name)) {
        if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0) continue;
        // The index side file is matched by its whole name, before the base name test, so it is
        // listed whatever its extension is.
        if (n.compare(lado, Qt::CaseInsensitive) == 0) {
            out << fi.absoluteDir().filePath(n);
            continue;
        }
        const QFileInfo f(n);
        if (f.completeBaseName().compare(base, Qt::CaseInsensitive) != 0) continue;
        const QString ext = f.suffix();
        if (proprios.contains(ext, Qt::CaseInsensitive) || indiceParadox.match(ext).hasMatch())
            out << fi.absoluteDir().filePath(n);
    }
    return out;
}

// Each table goes through two passes over the same list, the table first and then its companions.
// The first pass only asks about files already in the folder, the second copies. Nothing is
// removed or written for a table until its questions have been answered with yes.
QStringList CopiaArquivosListados(const QStringList& selecionados, const QString& pasta) {
    QStringList falhas;
    const QDir destino(pasta);
    for (const QString& entrada : selecionados) {
        const QStringList arquivos = QStringList{entrada} + ArquivosDaTabela(entrada);
        bool pula = false;
        for (const QString& a : arquivos) {
            const QString d = QDir::toNativeSeparators(destino.filePath(QFileInfo(a).fileName()));
            if (Rotinasgerais::ExisteArquivo(d) &&
                !Rotinasgerais::Pergunta(QStringLiteral("Arquivo ") + d + QStringLiteral(" existe no destino. Suprime-o"))) {
                // One refusal skips the whole table, not just that file; otherwise the folder
                // could hold a new table beside an old index or memo file.
                pula = true;
                break;
            }
        }
        if (pula) continue;
        const QString d = QDir::toNativeSeparators(destino.filePath(QFileInfo(entrada).fileName()));
        if (!Rotinasgerais::Pergunta(QStringLiteral("Copiar ") + entrada + QStringLiteral(" para ") + d)) continue;
        for (const QString& a : arquivos) {
            const QString alvo = destino.filePath(QFileInfo(a).fileName());
            // escrita [QFile::remove, QFile::copy]: a table's files copied whole to the export folder, each failure named
            if (QFileInfo::exists(alvo) && !QFile::remove(alvo)) {
                falhas << a;
                continue;
            }
            // leitura: a table file copied byte for byte
            if (!QFile::copy(a, alvo)) falhas << a;
        }
    }
    if (!falhas.isEmpty()) TFrMensBrevanton2::Relata(QStringLiteral("arquivos não copiados para ") + pasta, falhas);
    return falhas;
}

// Expects an open table and moves its current record to the end. A false result means only that
// the file could not be created; a write failure later leaves as a desktop::Erro exception that
// names the file.
bool ExportaTabelaTxt(desktop::Table& tabela, const QString& arquivo, QProgressBar* barra) {
    Rotinasgerais::ArquivoLinhasCp1252 f(arquivo);
    if (!f.Cria()) {
        ui::ShowMessage(f.Falha());
        return false;
    }
    if (barra) {
        barra->setRange(0, 100);
        barra->setValue(0);
    }
    const QStringList nomes = tabela.FieldNames();
    const auto escreve = [&](const QString& linha) {
        try {
            f.Linha(linha);
        } catch (const Rotinasgerais::Erro&) {
            throw desktop::Erro(QStringLiteral("falha ao gravar ") + arquivo);
        }
    };
    int n = 0;
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        // The line of field names waits for the first record, so a table without records leaves a
        // file with no lines at all.
        if (n == 0) escreve(Linha(nomes));
        QStringList valores;
        for (const QString& c : nomes) valores << tabela.FieldByName(c).AsString();
        escreve(Linha(valores));
        ++n;
        // The count of records is used directly as the bar position, held at 100: record 40 shows
        // 40, and record 250 still shows 100. The bar shows activity, not the share of the table
        // done.
        if (barra) barra->setValue(qMin(n, 100));
    }
    // Closed before the question below, which offers to open the file, so the reader finds it
    // complete.
    f.Fecha();
    if (n == 0) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return true;
    }
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("exportado para ") + arquivo + QStringLiteral(". Quer vê-lo"),
                                  arquivo);
    return true;
}

void ExportaTabelaAberta(desktop::Table& tabela, const QString& destino, QProgressBar* barra) {
    if (!tabela.Active()) {
        ui::ShowMessage(QStringLiteral("nenhuma tabela foi selecionada"));
        return;
    }
    if (barra) barra->setVisible(true);
    const bool gravou = ExportaTabelaTxt(tabela, destino, barra);
    if (barra) barra->setVisible(false);
    // Only a file that was written is a finished operation.
    if (gravou) ui::ShowMessage(QStringLiteral("OPERAÇÃO CONCLUÍDA"));
}

// The guard puts back filter, folder and extension only after the return value has been built, and
// it does not cover FileName, so the chosen path reaches the caller. An empty result stands for a
// cancelled dialog as well as for a failed write check.
QString EscolheDestinoTxt(ui::FileDialog& dialogo) {
    GuardaDialogo guarda(dialogo);
    dialogo.InitialDir = Rotinasgerais::PastaTmp();
    dialogo.Filter = kFiltroTexto;
    dialogo.DefaultExt = QStringLiteral("txt");
    return dialogo.Execute() && PodeGravarArquivo(dialogo.FileName, dialogo.FileName) ? dialogo.FileName : QString();
}

void ExportaArquivoTxt(const QString& entrada, ui::FileDialog& dialogo, QProgressBar* barra) {
    if (entrada.isEmpty()) {
        ui::ShowMessage(kSelecionaTabela);
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exporta tabela ") + NomeArquivoCaminho(entrada))) return;
    GuardaDialogo guarda(dialogo);
    dialogo.InitialDir = Rotinasgerais::PastaTmp();
    dialogo.Filter = kFiltroTexto;
    dialogo.DefaultExt = QStringLiteral("txt");
    // Proposes a name in the temporary folder made from the table's own, such as CLIENTES.txt for
    // CLIENTES.db; the user may change it in the dialog.
    dialogo.FileName = QDir(Rotinasgerais::PastaTmp()).filePath(NomeArquivoSemExtensao(entrada) + QStringLiteral(".txt"));
    if (!dialogo.Execute() || !PodeGravarArquivo(dialogo.FileName, dialogo.FileName)) return;
    // The records as "select * from" the file gives them: every row, in the
    // table's order.
    const QString sql = QStringLiteral("select * from \"") + entrada + QLatin1Char('"');
    if (!Rotinasgerais::Pergunta(sql)) return;
    desktop::Table t;
    t.setTableName(entrada);
    t.Open();
    if (barra) barra->setVisible(true);
    const bool gravou = ExportaTabelaTxt(t, dialogo.FileName, barra);
    if (barra) barra->setVisible(false);
    if (gravou) ui::ShowMessage(QStringLiteral("exportação concluida: destino ") + dialogo.FileName);
}

void ExportaParaCriaClasse(const QString& entrada, ui::FileDialog& dialogo) {
    if (entrada.isEmpty()) {
        ui::ShowMessage(kSelecionaTabela);
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("Exporta tabela ") + NomeArquivoCaminho(entrada))) return;
    if (!dialogo.Execute()) return;
    // Fresh lists, so the class text the window holds is neither used nor changed. The dialog's
    // filter and extension are left as the caller set them, since SalvaClasse drops the chosen
    // extension and writes its own two.
    QStringList cpp, h;
    CriaClasseTabela(entrada, cpp, h, false);
    SalvaClasse(dialogo.FileName, cpp, h);
}

}  // namespace pranchelo
