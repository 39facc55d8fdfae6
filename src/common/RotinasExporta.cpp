// Exports of datasets and string grids to text, CSV and HTML files, and the
// export folders under the program folder.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/AvisoCaracteres.h"
#include "common/PerguntaSeAbre.h"
#include "common/RotinasInterno.h"
#include "common/Rotinasgerais.h"
#include "common/ExportaHtmlLinhas.h"
#include "common/RotinasgeraisArquivos.h"
#include "fb/Query.h"
#include "text/LeitorRegistros.h"
#include "text/BrFormat.h"
#include "text/Cp1252.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "text/EscritorArquivo.h"

namespace Rotinasgerais {

// ================================================================ the opener

namespace {
// Built at its first use, so a setter called while other static objects are being built does not
// depend on their order. The reference lets DefineAbridorArquivo replace the value in place.
AbridorArquivo& abridorAtual() {
    static AbridorArquivo abridor;
    return abridor;
}
}  // namespace

// Hands back the opener in force so that the caller can restore it later; an empty one gives the
// work back to the desktop.
AbridorArquivo DefineAbridorArquivo(AbridorArquivo abridor) {
    AbridorArquivo anterior = std::move(abridorAtual());
    // The move above leaves the slot in an unspecified state, so this assignment must follow it.
    abridorAtual() = std::move(abridor);
    return anterior;
}

QString TextoSemProgramaParaAbrir(const QString& caminho) {
    // The absolute path, because the user is to find the file from this message, whatever the
    // program's current folder is.
    const QString nativo = QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath());
    return QStringLiteral("nenhum programa desta máquina abre o arquivo ") + QFileInfo(caminho).fileName() +
           QStringLiteral(".\nO arquivo está em:\n") + nativo;
}

void AbreArquivo(const QString& caminho) {
    // An opener set by DefineAbridorArquivo takes over completely: the desktop is not tried
    // afterwards and no message follows.
    if (abridorAtual()) {
        abridorAtual()(caminho);
        return;
    }
    // A desktop without a program for the file (or without any opener, as
    // on a machine with no desktop) refuses: the user learns where it is.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho))) ui::ShowMessage(TextoSemProgramaParaAbrir(caminho));
}

namespace {
std::function<bool()>& respostaAtual() {
    static std::function<bool()> resposta;
    return resposta;
}
}  // namespace

// Replaces the answer HaProgramaParaAbrir gives and returns the earlier one, to be put back; an
// empty function brings the real test back.
std::function<bool()> DefineProgramaParaAbrir(std::function<bool()> resposta) {
    std::function<bool()> anterior = std::move(respostaAtual());
    respostaAtual() = std::move(resposta);
    return anterior;
}

// One launcher found in the PATH is enough; findExecutable() answers an empty text for a name it
// does not find.
bool LancadorNoCaminho() {
    // The launchers QDesktopServices hands a file to on a free desktop.
    for (const char* lancador : {"xdg-open", "kde-open5", "kfmclient", "gnome-open", "google-chrome", "firefox", "mozilla", "opera"})
        if (!QStandardPaths::findExecutable(QLatin1String(lancador)).isEmpty()) return true;
    return false;
}

// The order matters: a fixed answer wins over everything, then an opener of the program's own
// counts as a program, and the PATH is searched last.
bool HaProgramaParaAbrir() {
    if (respostaAtual()) return respostaAtual()();
    if (abridorAtual()) return true;
    // With no application object the cast also gives null, so a program that is not a
    // ui::Application answers yes without looking at the machine.
    if (!dynamic_cast<ui::Application*>(QCoreApplication::instance())) return true;
    return LancadorNoCaminho();
}

// Where nothing could open the file, the question is turned into a statement that says where the
// file lies, instead of offering what cannot be done.
void PerguntaSeAbre(const QString& pergunta, const QString& arquivo) {
    if (HaProgramaParaAbrir()) {
        if (Pergunta(pergunta)) AbreArquivo(arquivo);
        return;
    }
    // Takes the question off the end of the text: "exportado para x.csv. Quer vê-lo" leaves
    // "exportado para x.csv". The anchor at the end keeps the same words elsewhere in the text,
    // and being static it is compiled once.
    static const QRegularExpression questao(QStringLiteral("[.\\s]*Quer\\s+v?v[êèe]-l[oa]s?\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString dito = pergunta;
    dito.remove(questao);
    ui::ShowMessage(dito + QStringLiteral(".\n") + TextoSemProgramaParaAbrir(arquivo));
}

// =================================================================== folders

namespace {
// The folder is created the first time it is asked for. The path comes back without a final
// separator, so callers add their own before a file name.
QString pasta(const QString& nome, bool comoArquivo) {
    const QString caminho = DiretorioAplicacao() + QDir::separator() + nome;
    const bool existe = comoArquivo ? ExisteArquivo(caminho) : ExisteDiretorio(caminho);
    if (!existe) CriaDiretorio(caminho);
    return caminho;
}
}  // namespace

QString PastaExportaTxt() { return pasta(QStringLiteral("ExportaTxt"), false); }
QString PastaExportaHtml() { return pasta(QStringLiteral("ExportaHtml"), false); }
QString PastaExportaExcel() { return pasta(QStringLiteral("ExportaEXCEL"), true); }
QString PastaTmp() { return pasta(QStringLiteral("tmp"), false); }
QString PastaTextosSql() { return pasta(QStringLiteral("TextosSql"), false); }

namespace {
// Written aside and put in place whole: a failure leaves the older file.
void gravaBytesInteiros(const QString& arquivo, const QByteArray& bytes) {
    QString erro;
    if (!text::GravaArquivo(arquivo, bytes, &erro)) throw Erro(erro);
}
}  // namespace

// Must succeed before anything is written; on false the callers show the reason and give up.
bool ArquivoLinhasCp1252::Cria() { return f_.Abre(); }

void ArquivoLinhasCp1252::Linha(const QString& texto) { Escreve(texto + QStringLiteral("\r\n")); }

void ArquivoLinhasCp1252::Escreve(const QString& texto) {
    // A character the code page cannot hold refuses the file before it is
    // put in place: the earlier file stays as it was.
    if (!f_.Escreve(texto, text::Codificacao::Cp1252)) throw Erro(f_.Erro());
}

void ArquivoLinhasCp1252::Fecha() {
    if (fechado_) return;
    // Marked before the conclusion is tried, so a second call after a failure neither tries again
    // nor raises twice.
    fechado_ = true;
    if (!f_.Conclui()) throw Erro(f_.Erro());
}

namespace {
// The text in the Windows code page, aside and then in place. A character
// the code page cannot hold is named, with its line, before anything is
// written, never a "?" in its place; the earlier file stays whole.
void gravaTextoCp1252(const QString& arquivo, const QString& texto) {
    QString erro;
    if (!text::GravaArquivo(arquivo, texto, text::Codificacao::Cp1252, &erro)) throw Erro(erro);
}
}  // namespace

namespace {
// The last line gets its CR LF too, and an empty list gives an empty text.
QString textoDasLinhas(const QStringList& linhas) {
    QString texto;
    for (const QString& l : linhas) texto += l + QStringLiteral("\r\n");
    return texto;
}
}  // namespace

void GravaLinhasTexto(const QString& arquivo, const QStringList& linhas) {
    gravaTextoCp1252(arquivo, textoDasLinhas(linhas));
}

// Encodes the same text GravaLinhasTexto would write and throws the bytes away. A caller can thus
// have the refusal, worded as a failure to write that file, before it starts work it could not
// finish.
void RecusaForaDaCp1252(const QString& arquivo, const QStringList& linhas) {
    QByteArray bytes;
    QString erro;
    if (!text::CodificaTexto(textoDasLinhas(linhas), text::Codificacao::Cp1252, bytes, &erro))
        throw Erro(text::FalhaGravacao(arquivo, erro));
}

// The text goes out as it stands: no line end is added, unlike GravaLinhasTexto.
void GravaTextoInteiro(const QString& arquivo, const QString& texto) { gravaTextoCp1252(arquivo, texto); }

void GravaLinhasTextoUtf8(const QString& arquivo, const QStringList& linhas) {
    // The UTF-8 byte order mark, by which Windows programs tell this file from one in the code
    // page. No character is refused on this path.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& l : linhas) bytes += l.toUtf8() + "\r\n";
    gravaBytesInteiros(arquivo, bytes);
}

// ============================================================ the text files

namespace {

// A text file in the Windows code page, lines ended by CR LF, that says
// which characters it changed once it is closed.
class ArquivoTexto {
public:
    explicit ArquivoTexto(const QString& caminho) : f_(caminho) {}
    // The order is cria, then linha or escreve, then fecha. A false here leaves the reason in
    // erro().
    bool cria() { return f_.Cria(); }
    void linha(const QString& t) { f_.Linha(t); }
    void escreve(const QString& t) { f_.Escreve(t); }
    // To be called explicitly, since the file is put in place here and a failure has to reach the
    // caller as Erro.
    void fecha() { f_.Fecha(); }
    QString erro() const { return f_.Falha(); }

private:
    ArquivoLinhasCp1252 f_;
};

// Quotes inside the value stay as they are; campoCsv doubles them before it calls this.
QString entreAspas(const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); }

// A CSV value between quotes, its own quotes doubled, so that a separator,
// quote or line break inside it stays in its cell.
QString campoCsv(const QString& v) {
    // For example a"b becomes "a""b".
    QString r = v;
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return entreAspas(r);
}

// A CSV value without quotes unless it holds the separator, a quote or a
// line break.
QString campoCsvSemAspas(const QString& v, const QString& separador) {
    // With ";" as separator, 10;5 becomes "10;5" while 10,5 stays bare.
    if (v.contains(separador) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\r')) ||
        v.contains(QLatin1Char('\n')))
        return campoCsv(v);
    return v;
}

// TextoComAspas puts quotes round names and values; Csv round the values but not the column names;
// CsvSemAspas round a value that needs them.
enum class Forma { TextoComAspas, Csv, CsvSemAspas };

// The options of one call of exporta. The pointers are borrowed, so the lists and the bar must
// outlive that call, as the parameters of the public routines do.
struct Exportacao {
    Forma forma = Forma::TextoComAspas;
    QString separador = QStringLiteral(";");
    const QStringList* titulos = nullptr;
    const QStringList* colunas = nullptr;  // all the dataset's columns when null
    QProgressBar* barra = nullptr;
    bool mensagemSeVazio = true;
    bool pergunta = true;
    // The title lines by the values' rule instead of always quoted.
    bool titulosComoValores = false;
};

void perguntaSeAbre(const QString& arquivo) {
    PerguntaSeAbre(QStringLiteral("exportado para ") + arquivo + QStringLiteral(". Quer vê-lo"), arquivo);
}

// False when the file could not be created (after saying so).
bool exporta(const QString& arquivo, fb::Query& ds, const Exportacao& ex) {
    // Whatever raises between here and fecha() leaves before the new file is put in place, so an
    // earlier export under that name survives a failed one.
    ArquivoTexto f(arquivo);
    if (!f.cria()) {
        ui::ShowMessage(f.erro());
        return false;
    }
    // Each title is a line of its own above the column names, not a cell of one line.
    if (ex.titulos)
        for (const QString& t : *ex.titulos)
            f.linha(ex.titulosComoValores && ex.forma == Forma::CsvSemAspas ? campoCsvSemAspas(t, ex.separador)
                                                                            : campoCsv(t));
    if (ex.barra) ex.barra->setValue(0);
    QList<int> indices;
    QStringList itens;
    // Names and indexes are settled at the first row, so a dataset without rows gives a file with
    // the titles but no line of column names.
    bool cabecalho = false;
    // One pass in forward-only mode: a grid's query is not made to fetch and
    // keep every row, and stays on its row.
    const int linhas = fb::ForEachRow(ds, [&](const fb::Query& r) {
        if (!cabecalho) {
            cabecalho = true;
            if (ex.colunas) {
                for (const QString& c : *ex.colunas) {
                    const int i = r.FieldIndex(c);
                    // Refused at the first row, before any line of data, rather than exporting
                    // with a column missing.
                    if (i < 0)
                        throw Erro(QStringLiteral("coluna ") + c + QStringLiteral(" inexistente na exportação de ") +
                                   arquivo);
                    indices << i;
                }
            } else {
                for (int i = 0; i < r.FieldCount(); ++i) indices << i;
            }
            for (int i : indices)
                itens << (ex.forma == Forma::TextoComAspas ? entreAspas(r.FieldDefs(i).name) : r.FieldDefs(i).name);
            f.linha(itens.join(ex.separador));
        }
        // The list is reused from row to row: this drops the column names or the values of the row
        // before.
        itens.clear();
        for (int i : indices) {
            const QString v = r.Fields(i).AsString();
            switch (ex.forma) {
                case Forma::TextoComAspas:
                    itens << entreAspas(v);
                    break;
                case Forma::Csv:
                    itens << campoCsv(v);
                    break;
                case Forma::CsvSemAspas:
                    itens << campoCsvSemAspas(v, ex.separador);
                    break;
            }
        }
        f.linha(itens.join(ex.separador));
        // One step per row from 0. The bar's maximum is left to the caller, who alone knows how
        // many rows to expect.
        if (ex.barra) ex.barra->setValue(ex.barra->value() + 1);
    });
    // Closed before any message, because the question below may open the file and it must be in
    // place by then.
    f.fecha();
    // No rows is not a failure: the file exists and the answer is true.
    if (linhas == 0) {
        if (ex.mensagemSeVazio) ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return true;
    }
    if (ex.pergunta) perguntaSeAbre(arquivo);
    return true;
}

}  // namespace

void ExportaDataSetTxt(const QString& arquivo, fb::Query& dataset, bool semPergunta) {
    Exportacao ex;
    // A silent export drops both the notice of an empty dataset and the question at the end.
    ex.mensagemSeVazio = ex.pergunta = !semPergunta;
    exporta(arquivo, dataset, ex);
}

void ExportaDataSetTxtProgresso(const QString& arquivo, fb::Query& dataset, QProgressBar* barra) {
    Exportacao ex;
    ex.barra = barra;
    // The question is left out, but the notice of an empty dataset still appears.
    ex.pergunta = false;
    exporta(arquivo, dataset, ex);
}

void ExportaCsv(const QString& arquivo, fb::Query& dataset, bool semPergunta) {
    ExportaCsvDelimitado(arquivo, dataset, semPergunta, QStringLiteral(";"));
}

void ExportaCsvDelimitado(const QString& arquivo, fb::Query& dataset, bool semPergunta, const QString& separador) {
    Exportacao ex;
    ex.forma = Forma::Csv;
    ex.separador = separador;
    ex.mensagemSeVazio = ex.pergunta = !semPergunta;
    exporta(arquivo, dataset, ex);
}

void ExportaCsvComCabecalho(const QString& arquivo, fb::Query& dataset, const QStringList& titulos, bool semPergunta) {
    Exportacao ex;
    ex.forma = Forma::Csv;
    ex.titulos = &titulos;
    ex.mensagemSeVazio = ex.pergunta = !semPergunta;
    exporta(arquivo, dataset, ex);
}

void ExportaCsvSemAspas(const QString& arquivo, fb::Query& dataset, bool semPergunta) {
    Exportacao ex;
    ex.forma = Forma::CsvSemAspas;
    ex.mensagemSeVazio = ex.pergunta = !semPergunta;
    exporta(arquivo, dataset, ex);
}

// Without a dataset the file holds just the heading lines. False means the file could not be
// created; a later failure raises Erro.
bool ExportaCsvSemAspasComCabecalho(const QString& arquivo, fb::Query* dataset, const QStringList& cabecalho) {
    if (!dataset) {
        ArquivoTexto f(arquivo);
        if (!f.cria()) {
            ui::ShowMessage(f.erro());
            return false;
        }
        for (const QString& t : cabecalho) f.linha(campoCsvSemAspas(t, QStringLiteral(";")));
        f.fecha();
        return true;
    }
    Exportacao ex;
    ex.forma = Forma::CsvSemAspas;
    ex.titulos = &cabecalho;
    // Gives the headings the same quoting as in the branch without a dataset, so both kinds of
    // file look alike.
    ex.titulosComoValores = true;
    ex.mensagemSeVazio = ex.pergunta = false;
    return exporta(arquivo, *dataset, ex);
}

// Exports the named columns in the order of the list; a name the dataset lacks raises Erro once
// there is a row.
void ExportaCsvSemAspas(const QString& arquivo, fb::Query& dataset, bool semPergunta, const QStringList& colunas) {
    Exportacao ex;
    ex.forma = Forma::CsvSemAspas;
    ex.colunas = &colunas;
    ex.mensagemSeVazio = ex.pergunta = !semPergunta;
    exporta(arquivo, dataset, ex);
}

QString CampoCsvSemAspas(const QString& valor, const QString& separador) {
    return campoCsvSemAspas(valor, separador);
}

bool SeparaCamposCsv(QStringList& lista, const QString& linha, QChar separador) {
    // leitura: the cut itself, for the imports not yet on text::LeitorRegistros
    return SeparaCamposCsv(lista, linha, separador, 0);
}

bool SeparaCamposCsv(QStringList& lista, const QString& linha, QChar separador, int quantos) {
    return text::CortaCampos(linha, separador, true, lista, quantos);
}

void ExportaExcelStringGrid(QTableWidget* grade, const QString& arquivo, const QStringList& titulos) {
    ArquivoTexto f(arquivo);
    if (!f.cria()) {
        ui::ShowMessage(f.erro());
        return;
    }
    try {
        for (const QString& t : titulos) f.linha(t);
        for (int l = 0; l < grade->rowCount(); ++l) {
            QStringList celulas;
            for (int c = 0; c < grade->columnCount(); ++c) {
                // item() is null for a cell never filled; it becomes an empty field so that the
                // cells after it stay in their columns.
                const QTableWidgetItem* item = grade->item(l, c);
                celulas << (item ? item->text() : QString());
            }
            f.linha(celulas.join(QLatin1Char(';')));
        }
        // Inside the try, so that a failure to put the file in place carries the routine's name
        // like the others.
        f.fecha();
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("ERRO ROTINA ExportaExcelStringGrid: ") + interno::TextoExcecao(e));
    }
    // Asks directly instead of going by PerguntaSeAbre; on a machine without a program for the
    // file, AbreArquivo itself says where it is.
    if (Pergunta(QStringLiteral("Exportada para ") + arquivo)) AbreArquivo(arquivo);
}

// ==================================================================== HTML

QString TextoHtml(const QString& t) {
    QString r;
    r.reserve(t.size());
    // One pass, character by character, so the "&" of an entity just added is not escaped again:
    // "a<b & c" gives "a&lt;b &amp; c". Quotes are left alone, so the result fits between tags,
    // not inside an attribute.
    for (QChar c : t) {
        switch (c.unicode()) {
            case '&':
                r += QStringLiteral("&amp;");
                break;
            case '<':
                r += QStringLiteral("&lt;");
                break;
            case '>':
                r += QStringLiteral("&gt;");
                break;
            default:
                r += c;
        }
    }
    return r;
}

namespace {

// Builds one table cell. Numbers go to the right, and a null or empty value becomes a hard blank,
// so no cell is left without content.
QString celula(const fb::Field& campo, const TextoDoCampo& proprio) {
    const fb::FieldType tipo = campo.DataType();
    const bool valor = tipo == fb::FieldType::Float || tipo == fb::FieldType::Numeric;
    const QString abre = valor ? QStringLiteral("    <td align='right'>") : QStringLiteral("    <td>");
    if (proprio) {
        // The column's own routine is not called for a null, so it need not handle one; what it
        // returns is escaped, so it cannot supply markup.
        const QString texto = campo.IsNull() ? QString() : proprio(campo);
        return abre + (texto.isEmpty() ? QStringLiteral("&nbsp;") : TextoHtml(texto)) + QStringLiteral("</td>");
    }
    if (campo.IsNull() || campo.AsString().isEmpty()) return abre + QStringLiteral("&nbsp;</td>");
    QString texto;
    if (tipo == fb::FieldType::Numeric) {
        // Formatted from the decimal's value and scale rather than by AsFloat, which could bring
        // in binary rounding.
        const fb::Decimal d = campo.AsDecimal();
        texto = text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), d.value, d.scale);
    } else if (tipo == fb::FieldType::Float) {
        texto = FormataValor(campo.AsFloat());
    } else {
        texto = TextoHtml(campo.AsString());
    }
    return abre + texto + QStringLiteral("</td>");
}

}  // namespace

namespace {
// Declared ahead because the ExportaHtml overloads call it before its body; the default for textos
// can be given in this declaration alone.
void EscreveHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QString& cabecalhoHtml,
                 QProgressBar* barra, const QHash<QString, TextoDoCampo>& textos = {});
}  // namespace

void ExportaHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QString& subtitulo) {
    EscreveHtmlDataSet(arquivo, dataset, titulo, subtitulo, nullptr);
}

void ExportaHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QStringList& cabecalho) {
    QStringList linhas;
    // Escaped line by line before joining: escaping the joined text would turn the <BR> into
    // visible characters.
    for (const QString& l : cabecalho) linhas << TextoHtml(l);
    EscreveHtml(arquivo, dataset, titulo, linhas.join(QStringLiteral("<BR>")), nullptr);
}

void ExportaHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QStringList& cabecalho,
                 const QHash<QString, TextoDoCampo>& textos) {
    QStringList linhas;
    for (const QString& l : cabecalho) linhas << TextoHtml(l);
    EscreveHtml(arquivo, dataset, titulo, linhas.join(QStringLiteral("<BR>")), nullptr, textos);
}

void EscreveHtmlDataSet(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QString& subtitulo,
                        QProgressBar* barra) {
    // The subtitle's "<br>" is the line break its callers put between its
    // lines: the texts are escaped, the break stays markup.
    QStringList linhasSubtitulo = subtitulo.split(QStringLiteral("<br>"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    for (QString& l : linhasSubtitulo) l = TextoHtml(l);
    EscreveHtml(arquivo, dataset, titulo, linhasSubtitulo.join(QStringLiteral("<br>")), barra);
}

namespace {
void EscreveHtml(const QString& arquivo, fb::Query& dataset, const QString& titulo, const QString& cabecalhoHtml,
                 QProgressBar* barra, const QHash<QString, TextoDoCampo>& textos) {
    // cabecalhoHtml goes into the page as markup, so callers escape its texts first; titulo is
    // escaped here.
    ArquivoTexto f(arquivo);
    if (!f.cria()) {
        ui::ShowMessage(f.erro());
        return;
    }
    f.linha(QStringLiteral("<html>"));
    f.linha(QStringLiteral("<head>"));
    // Must name the code page ArquivoTexto writes, or a browser would show the accented letters
    // wrong.
    f.linha(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"));
    f.linha(QStringLiteral("<title>") + TextoHtml(titulo) + QStringLiteral("</title>"));
    f.linha(QStringLiteral("</head>"));
    f.escreve(QStringLiteral("<h4 align=\"center\">") + cabecalhoHtml + QStringLiteral("</h4>"));
    f.linha(QStringLiteral("<table border bordercolor=\"red\">"));
    if (barra) barra->setValue(0);
    const int n = dataset.FieldCount();
    // One pass in forward-only mode, as the text exports.
    bool cabecalho = false;
    // The routine of each column that has its own text, by the field's name.
    std::vector<TextoDoCampo> proprios(size_t(std::max(n, 0)));
    const int linhas = fb::ForEachRow(dataset, [&](const fb::Query& r) {
        if (!cabecalho) {
            cabecalho = true;
            f.linha(QStringLiteral("  <tr>"));
            for (int i = 0; i < n; ++i) {
                const QString nome = r.FieldDefs(i).name;
                // Every key is compared because a QHash look-up would tell capitals from small
                // letters. Two keys that differ just in case compete for the column, and the
                // hash's order decides.
                for (auto t = textos.cbegin(); t != textos.cend(); ++t)
                    if (t.key().compare(nome, Qt::CaseInsensitive) == 0) proprios[size_t(i)] = t.value();
                f.linha(QStringLiteral("    <th>") + TextoHtml(nome) + QStringLiteral("</th>"));
            }
            f.linha(QStringLiteral("  </tr>"));
        }
        if (barra) barra->setValue(barra->value() + 1);
        f.linha(QStringLiteral("  <tr>"));
        for (int i = 0; i < n; ++i) f.linha(celula(r.Fields(i), proprios[size_t(i)]));
        f.linha(QStringLiteral("  </tr>"));
    });
    f.fecha();
    // A dataset without rows leaves a page with its heading and no message.
    if (linhas > 0) perguntaSeAbre(arquivo);
}
}  // namespace

}  // namespace Rotinasgerais
