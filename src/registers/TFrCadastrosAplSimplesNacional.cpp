// The Simples Nacional tables of the application database in the register
// window: validities, the tables of a validity, the bands of a table and the
// rates of a band, four levels of one page. A double-click goes down a level
// (its header boxes show the rows above), "&Retornar" goes back up. The bands
// page shows a table as a grade (one row per band, one column per rate) and
// imports a grade file; the validities and tables pages move their rows to
// and from text and CSV files.
//
// The rates grid lists the percentage; its panel shows and takes the
// percentage too, and the save stores the fraction (exactly: "4,5" is 0.0450).

#include "registers/TFrCadastrosApl.h"
#include "common/PerguntaSeAbre.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/Citacao.h"
#include "text/LeitorRegistros.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include "text/LeitorLinhas.h"
#include "text/TextoNaJanela.h"

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Forma;
using registros::Literal;
using registros::ModuloAplicacao;

namespace {

// Names are plain ASCII and read as Latin-1; labels carry accents and are read as UTF-8, the
// encoding of this source.
Coluna Col(const char* nome, const char* rotulo, Literal literal = Literal::Texto) {
    return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
}

Coluna Controle() {
    Coluna c = Col("CONTROLE", "CONTROLE:", Literal::Inteiro);
    c.naoGrava = true;  // shown, written back unchanged, NULL on a new row
    return c;
}

// Used in two ways: as the head of the path given to AdicionaPagina and, by index, to find the
// built widgets again. Entry 0 is the sheet and entry 1 the page control inside it.
const QStringList kCaminhoSn{QStringLiteral("TabSheetSimplesNacional"), QStringLiteral("PageControlSimplesNacional")};

// The page control of the Simples Nacional page.
ui::PageControl* ControleSn(ui::PageControl* raiz) {
    // Both lookups are used without a test, so this may be called only once the first of the four
    // pages has been put in its place.
    return raiz->pageByName(kCaminhoSn[0])->findChild<ui::PageControl*>(kCaminhoSn[1]);
}

// Appends the sheet of one level, giving a path of three names: outer sheet, inner page control,
// inner sheet.
QStringList CaminhoSn(const char* folha) { return kCaminhoSn + QStringList{QString::fromLatin1(folha)}; }

const QString kFiltroSn = QStringLiteral("arquivos textos (*.txt *.csv);;Todos os Arquivos (*.*)");

// One register page of the four.
struct NivelSn {
    // The text fields are UTF-8 or ASCII literals that DefinicaoSn converts. The pointers are kept
    // as they are, so they must point to literals.
    const char* titulo;
    QString tabela;
    QList<Coluna> colunas;
    // Name of the column that holds the key of the row above. It has to be one of colunas too,
    // where it is marked read-only.
    const char* colunaPai;  // empty on the validities page
    // Whether the page gets its view button. When false, the matching place in nomes holds "-".
    bool comConsulta;
    // grid, Retornar, Adiciona, Altera, Exclui, Consulta, save, Desiste
    const char* nomes;
    // Goes unchanged into the panel's error text, between the class name and "( void )".
    const char* painel;  // EditaDados_Op... of the panel's error text
    const char* salva;   // the save handler, as its error texts name it
};

// Turns one short level description into the full definition of a register page. What the four
// levels share (form, labels, width limit) is fixed here, and the rest comes from the level.
Definicao DefinicaoSn(const NivelSn& n) {
    Definicao d;
    d.titulo = QString::fromUtf8(n.titulo);
    d.tabela = n.tabela;
    d.colunas = n.colunas;
    d.forma = Forma::C;
    d.comVer = n.comConsulta;
    d.consistencia = false;
    d.larguraMaxima = 300;
    d.rotuloChave = QStringLiteral("CODIGO:");
    d.tituloPainel = QStringLiteral(" dados do grupo ");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.rotuloOk = QStringLiteral("&Salva");
    d.colunaPai = QString::fromLatin1(n.colunaPai);
    // Positions count, so the names must be separated by exactly one blank: a second blank would
    // produce an empty name and move all later ones by one place.
    const QStringList nomes = QString::fromLatin1(n.nomes).split(QLatin1Char(' '));
    // "-" becomes an empty name, and so does a place past the end of the list. For the validities
    // place 5 is "-", so nomeVer stays empty.
    const auto nome = [&nomes](int i) { return nomes.value(i) == QLatin1String("-") ? QString() : nomes.value(i); };
    d.nomeGrade = nome(0);
    d.nomeRetorna = nome(1);
    d.nomeAdiciona = nome(2);
    d.nomeAltera = nome(3);
    d.nomeExclui = nome(4);
    d.nomeVer = nome(5);
    d.nomeOk = nome(6);
    d.nomeDesiste = nome(7);
    // The names of panel and page are derived from the grid: DBGrid43 gives GroupBoxDBGrid43 and
    // DBGrid43_Pagina.
    d.nomePainel = QStringLiteral("GroupBox") + d.nomeGrade;
    d.nomePagina = d.nomeGrade + QStringLiteral("_Pagina");
    // For the validities this gives "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpSnVig(
    // void ): valor do parâmetro operação (". The text ends at the open parenthesis because the
    // operation is added when the error occurs.
    d.textoErroPainel = QStringLiteral("ERRO void __fastcall TFrCadastrosApl::") + QLatin1String(n.painel) +
                        QStringLiteral("( void ): valor do parâmetro operação (");
    // "Click" is added to the name here, so salva holds the button alone: BitBtn85 reads as
    // BitBtn85Click. The prefix below uses the name without it.
    d.textoErroOperacao = QStringLiteral("ERRO ROTINA FrCadastrosApl::") + QLatin1String(n.salva) +
                          QStringLiteral("Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl::") + QLatin1String(n.salva) + QStringLiteral(": ");
    return d;
}

// A field of the current row of a page's grid ("" without a row).
QString CampoAtual(const CadastroPagina* p, const char* coluna) {
    // The page pointer is tested first, and an empty grid ends here too, so Dados() is
    // dereferenced only when there is a current row.
    if (!p || p->GradeVazia()) return QString();
    return std::as_const(*p->Dados()).FieldByName(QLatin1String(coluna)).AsString();
}

// A group box of header lines, put above the page's panel.
QGroupBox* Caixa(CadastroPagina* p, const char* titulo, QList<QLabel**> linhas, int posicao) {
    // Each entry of linhas is the address of a label member of the window. The labels are created
    // here and stored through it, and the double-click handlers fill them later.
    auto* caixa = new QGroupBox(QString::fromUtf8(titulo), p);
    auto* l = new QVBoxLayout(caixa);
    for (QLabel** r : linhas) {
        *r = new QLabel(caixa);
        // The labels follow one another in the order of the list, so the first member given is the
        // top line.
        l->addWidget(*r);
    }
    // The page must have a QVBoxLayout, otherwise the cast yields null. posicao counts the items
    // already in the layout, so boxes on one page are inserted with rising positions.
    qobject_cast<QVBoxLayout*>(p->layout())->insertWidget(posicao, caixa);
    return caixa;
}

QPushButton* Botao(QWidget* pai, const char* nome, const char* rotulo) {
    auto* b = new QPushButton(QString::fromUtf8(rotulo), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter in an edit
    // could then press it.
    b->setAutoDefault(false);
    return b;
}

// The grid is for display only. Its headers are hidden because row 0 carries the titles as
// ordinary cells, which the grade import reads back from there.
void ConfiguraStringGrid(QTableWidget* g) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setDefaultSectionSize(128);
}

void Celula(QTableWidget* g, int coluna, int linha, const QString& texto) {
    // Arguments come as column, row, while setItem takes row, column. The table takes ownership of
    // the item and deletes the one it replaces; the cell must lie within the current row and
    // column counts, so these are set beforehand.
    g->setItem(linha, coluna, new QTableWidgetItem(text::TextoParaJanela(texto)));
}

QString TextoCelula(const QTableWidget* g, int coluna, int linha) {
    // A cell that was never filled, or lies outside the table, has no item and reads as empty
    // text.
    const QTableWidgetItem* i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

// ------------------------------------------------------ record files

// A value of a record line: quoted only when it holds the separator, a
// quote or a line break, so that the import reads it back as it was.
QString Campo(const fb::Query& q, const char* coluna) {
    return Rotinasgerais::CampoCsvSemAspas(q.FieldByName(QLatin1String(coluna)).AsString(), QStringLiteral(";"));
}

QString Linha(const char* tipo, const fb::Query& q, std::initializer_list<const char*> colunas) {
    // The record type opens the line and is not quoted. The other fields follow in the order of
    // colunas, which has to be the order LeiauteSn expects: key, parent key where there is one,
    // columns, CONTROLE.
    QStringList l{QString::fromLatin1(tipo)};
    for (const char* c : colunas) l << Campo(q, c);
    return l.join(QLatin1Char(';'));
}

// The bands of a table and each band's rates (as stored), in order of
// CODIGO, as record lines of the given types.
void LinhasDasFaixas(QStringList& linhas, const QString& codTabela, const char* tipoFaixa, const char* tipoAliq) {
    // Adds to the caller's list and writes no file. Each band line is followed at once by the
    // lines of its rates, the nesting that LeRegistrosSn demands on the way back.
    Tdmarquivosapl& dm = ModuloAplicacao();
    ui::DataSource* faixas = dm.AaAbreCadFaixasSn(codTabela, QString());
    // The query comes from the pool and has to go back on both paths, so a failure while reading
    // closes it before the exception goes on.
    try {
        fb::Query& f = *faixas->DataSet();
        for (f.First(); !f.Eof(); f.Next()) {
            linhas << Linha(tipoFaixa, f, {"CODIGO", "COD_VIGTABELA", "LIMITE_INICIAL", "LIMITE_FINAL", "CONTROLE"});
            // The rates are read straight from the table rather than through AaAbreCadAliquotasSn,
            // the query behind the rates grid: the file needs ALIQUOTA as the stored fraction, and
            // CONTROLE, which that grid does not have.
            fb::Query a(*dm.db(), dm.tr());
            // The key is put into the text as a number formatted from an int64, so nothing but
            // digits and a sign can get in.
            a.setSql(QStringLiteral("SELECT CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA, CONTROLE FROM AA013_SN_ALIQUOTAS "
                                    "WHERE COD_FAIXA = ") +
                     QString::number(f.FieldByName(QStringLiteral("CODIGO")).AsInt64()) +
                     QStringLiteral(" ORDER BY CODIGO"));
            a.Open();
            for (a.First(); !a.Eof(); a.Next())
                linhas << Linha(tipoAliq, a, {"CODIGO", "COD_FAIXA", "DESCRICAO", "ALIQUOTA", "CONTROLE"});
            a.Close();
        }
    } catch (...) {
        // Closed here as well as after the loop, because the rethrow skips the line below.
        consulta::QueryPool::FechaQueryGenerico(faixas);
        throw;
    }
    consulta::QueryPool::FechaQueryGenerico(faixas);
}

// Writes the lines; a file that cannot be created is named.
bool GravaArquivoSn(const QString& arquivo, const QStringList& linhas) {
    // Turns a failed write into a message and false, so that the callers stop before telling the
    // user of a finished export.
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    } catch (const std::exception& e) {
        ui::dialogs().Message(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// One record read from a file: its level (0 validity, 1 table, 2 band,
// 3 rate) and its values in the order of its INSERT after the two keys.
struct RegistroSn {
    // Also the index into the arrays of tables, INSERT texts, commands and parent keys in
    // ImportaRegistrosSn. It means the same level for TXT and CSV, although their record types
    // differ.
    int nivel = 0;
    // The count must match the placeholders of the level's INSERT less its keys: five values for a
    // validity, three for each of the other levels.
    std::vector<fb::Value> valores;
};

// Text that is empty after trimming becomes NULL. Other text is kept as it came, with its outer
// blanks: the trimming serves the test alone.
fb::Value ValorTexto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}

// The record files the validities ("Passa TXT": 0001 validity, 0002 table,
// 0003 band, 0004 rate) and the tables ("Exporta CSV": 0001 table, 0002
// band, 0003 rate) are written in, ";" between the fields, a field holding
// ";", a quote or a line break between quotes: the record type, the row's
// key, its parent's key (but for the validity), then its columns. Every
// field is written, an empty CONTROLE too; fields after CONTROLE are not
// read. Dates may write day and month with one digit.
constexpr int kCasasValor = 2;
// Numbers travel as whole units with a scale: with four places "0,0400" is 400 at scale -4, and
// with the two places of the limits "180000,00" is 18000000 at scale -2.
constexpr int kCasasAliquota = 4;

// Builds the layout of one record type. Field 0 is the type and field 1 the row's key; pai is null
// for a validity, which has no parent.
text::LeiauteRegistros LeiauteSn(const char* tipo, const char* pai, QList<text::CampoRegistro> colunas) {
    text::LeiauteRegistros l;
    l.aspas = true;
    l.todosOsSeparadores = true;
    l.camposAMais = true;
    l.campos << text::CampoPalavra(QStringLiteral("TIPO"), {QLatin1String(tipo)})
             << text::CampoCodigo(QStringLiteral("CODIGO"), 0);
    // Without a parent key the columns begin at field 2, otherwise at field 3. The switch in
    // LeRegistrosSn counts on these places.
    if (pai) l.campos << text::CampoCodigo(QLatin1String(pai), 0);
    l.campos << colunas << text::CampoNumero(QStringLiteral("CONTROLE"), 0, true);
    // Taken after the last field has been added, so a line must bring every field of its layout up
    // to CONTROLE.
    l.minimo = int(l.campos.size());
    return l;
}

// The layout of each level (0 validity ... 3 rate) under its record type
// in the file: the four of the TXT, the last three of the CSV.
QList<text::LeiauteRegistros> LeiautesSn(bool txt) {
    const char* const tipos[] = {"0001", "0002", "0003", "0004"};
    // The CSV has no validity record, so its types start one level lower: a table is "0002" in the
    // TXT and "0001" in the CSV, a rate "0004" and "0003".
    const int desloca = txt ? 0 : 1;
    // The position in this list is the type number the reader reports. Level = position for the
    // TXT and position + 1 for the CSV, so the order of the additions must not change.
    QList<text::LeiauteRegistros> r;
    if (txt)
        r << LeiauteSn(tipos[0], nullptr,
                       {text::CampoTexto(QStringLiteral("DESCRICAO"), 60), text::CampoDataLivre(QStringLiteral("DATAINICIO"), true),
                        text::CampoDataLivre(QStringLiteral("DATAFIM"), true),
                        text::CampoTexto(QStringLiteral("LEGISLACAO"), 1000, true)});
    r << LeiauteSn(tipos[1 - desloca], "COD_VIGENCIA",
                   {text::CampoTexto(QStringLiteral("DESCRICAO"), 100, true), text::CampoTexto(QStringLiteral("OBS"), 1000, true)});
    r << LeiauteSn(tipos[2 - desloca], "COD_VIGTABELA",
                   {text::CampoNumero(QStringLiteral("LIMITE_INICIAL"), kCasasValor),
                    text::CampoNumero(QStringLiteral("LIMITE_FINAL"), kCasasValor)});
    r << LeiauteSn(tipos[3 - desloca], "COD_FAIXA",
                   {text::CampoTexto(QStringLiteral("DESCRICAO"), 60), text::CampoNumero(QStringLiteral("ALIQUOTA"), kCasasAliquota, true)});
    return r;
}

// Result of one reading. When recusas holds anything the importers reject the whole file, even
// though registros may hold its good lines.
struct LeituraSn {
    QList<RegistroSn> registros;
    // The refused lines, in their order ("linha N: ..."), and what the
    // reading found beside them (a last line without its end, UTF-8).
    QStringList recusas;
    QStringList avisos;
};

// Reads a record file whole through the record reading, each level under
// the one above it. Never touches a database.
LeituraSn LeRegistrosSn(const QByteArray& conteudo, bool txt) {
    // Both sets are built once, on the first call, and used by all later readings.
    static const QList<text::LeiauteRegistros> leiautesTxt = LeiautesSn(true), leiautesCsv = LeiautesSn(false);
    const QList<text::LeiauteRegistros>& leiautes = txt ? leiautesTxt : leiautesCsv;
    const int primeiroNivel = txt ? 0 : 1;
    LeituraSn r;
    text::LeitorRegistros leitor(leiautes, conteudo);
    text::Registro reg;
    // Starts one below the first level, so the first record has to be of that level: -1 lets a TXT
    // begin with a validity only, 0 lets a CSV begin with a table only.
    int ultimoNivel = primeiroNivel - 1;
    // How many of the reader's refusals have already been copied to the result, so that each is
    // taken over once.
    qsizetype ditas = 0;
    // The refusals of the reading and of the levels, in the order of the
    // lines; a refused line of a known level is named once, the lines under
    // it not named again for the level it was.
    const auto recusasDaLeitura = [&] {
        // The reader gathers refusals while it looks for the next good record. Copying them here,
        // between records, mixes them in line order with the refusals made in this function.
        for (; ditas < leitor.Recusas().size(); ++ditas) {
            r.recusas << leitor.Recusas().at(ditas);
            // A line refused for its contents still tells its level when its type was recognised.
            // Counting that level as seen keeps the good lines under it from being refused as
            // well. A negative type is an unknown one and leaves the level alone.
            if (const int tipo = leitor.TiposDasRecusas().at(ditas); tipo >= 0) ultimoNivel = primeiroNivel + tipo;
        }
    };
    while (leitor.Proximo(reg)) {
        // Done before the checks of the record just read, because the refusals found on the way to
        // it belong to earlier lines.
        recusasDaLeitura();
        // The type number is the position in the layout list, so in a CSV type 0 is level 1, a
        // table.
        const int nivel = primeiroNivel + reg.Tipo();
        // A record may go down at most one level from the last one and may go up by any number.
        // After a validity (0) a band (2) fails, as 2 > 0 + 1; after a rate (3) a new table (1)
        // passes. ImportaRegistrosSn relies on this to find each parent's key.
        if (nivel > ultimoNivel + 1) {
            r.recusas << QStringLiteral("linha ") + QString::number(reg.Linha()) + QStringLiteral(": registro ") +
                             reg.Texto(0).trimmed() + QStringLiteral(" sem o registro do nível acima antes dele");
            continue;
        }
        // An empty field becomes NULL. Otherwise the whole units are joined to the scale, so the
        // decimal is exact and never passes through a floating-point number.
        const auto numero = [&](int c, int casas) {
            return reg.Vazio(c) ? fb::Value() : fb::Value(fb::Value::Storage(fb::Decimal{reg.Numero(c), -casas}));
        };
        // Used for CONTROLE, whose range is checked below before the value is taken.
        const auto inteiro = [&](int c) {
            return reg.Vazio(c) ? fb::Value() : fb::Value(fb::Value::Storage(int64_t(reg.Numero(c))));
        };
        const auto data = [&](int c) {
            return reg.Vazio(c) ? fb::Value() : fb::Value(fb::Value::Storage(reg.Data(c)));
        };
        // CONTROLE, an INTEGER column, closes every record.
        const int controle = int(reg.Tamanho()) - 1;
        // The field is read as a 64-bit number, so 2147483648 arrives intact but exceeds the
        // column by one. Refusing it here names the line, before any key is taken or row written.
        if (!reg.Vazio(controle) && (reg.Numero(controle) < INT32_MIN || reg.Numero(controle) > INT32_MAX)) {
            // Field numbers in the messages count from 1, hence the + 1.
            r.recusas << QStringLiteral("linha ") + QString::number(reg.Linha()) + QStringLiteral(": campo ") +
                             QString::number(controle + 1) + QStringLiteral(" (CONTROLE): '") + text::Cita(reg.Texto(controle)) +
                             QStringLiteral("' não cabe numa coluna de número inteiro");
            continue;
        }
        // The descriptions of a validity and of a rate take no NULL, and a
        // text of control characters alone is stored as none.
        if (const int descricao = nivel == 0 ? 2 : nivel == 3 ? 3 : -1;
            descricao >= 0 && Rotinasgerais::Trim(reg.Texto(descricao)).isEmpty()) {
            // The index counts from 0 and the message from 1: a validity's description at index 2
            // is reported as field 3, a rate's at index 3 as field 4.
            r.recusas << QStringLiteral("linha ") + QString::number(reg.Linha()) + QStringLiteral(": campo ") +
                             QString::number(descricao + 1) + QStringLiteral(" (DESCRICAO): vazio");
            continue;
        }
        // Fields 1 and 2, the keys written in the file, are not carried over. An import gives
        // every row a new key and finds its parent from the order of the lines.
        RegistroSn x;
        x.nivel = nivel;
        // Each list follows the column order of the matching INSERT after its keys. A column added
        // to a layout has to be added here, in the INSERT text and in the export's column list
        // too.
        switch (nivel) {
        case 0:
            x.valores = {ValorTexto(reg.Texto(2)), data(3), data(4), ValorTexto(reg.Texto(5)), inteiro(6)};
            break;
        case 1:
            x.valores = {ValorTexto(reg.Texto(3)), ValorTexto(reg.Texto(4)), inteiro(5)};
            break;
        case 2:
            // The limits keep two decimal places and the rate below four, the same scales the
            // layouts read them with.
            x.valores = {numero(3, kCasasValor), numero(4, kCasasValor), inteiro(5)};
            break;
        default:
            x.valores = {ValorTexto(reg.Texto(3)), numero(4, kCasasAliquota), inteiro(5)};
            break;
        }
        r.registros << x;
        // Reached only by an accepted record; the refused ones have left the loop body by
        // continue.
        ultimoNivel = nivel;
    }
    // Refusals after the last good record have not been copied yet, since the loop ended without
    // another turn.
    recusasDaLeitura();
    // The reader's notices are taken to begin with the refusals, so the first Recusas().size()
    // entries are dropped: with two refusals and three notices, one remains.
    r.avisos = leitor.Avisos().mid(leitor.Recusas().size());
    return r;
}

// The grade file: a line of titles (the first not blank), LIMITE_INICIAL,
// LIMITE_FINAL and a rate a column, then a band a line, its limits and its
// rates as numbers of their columns; a title is the description of its
// rates, of at most 60 characters.
constexpr int kColunasGrade = 256;

// Result of reading a grade file. Empty titulos without a refusal means that no title line was
// found.
struct GradeLida {
    QStringList titulos;
    // Kept as text because the preview shows them as written; Button150Click turns the cells into
    // numbers again before it stores them.
    QList<QStringList> faixas;  // each band's fields as written
    QStringList recusas;
    QStringList avisos;
};

// The layout depends on the file: one numeric column per title, the first two with two decimal
// places and the others with four. cabecalho is the line of the titles, so the data starts after
// it.
text::LeiauteRegistros LeiauteGrade(const QStringList& titulos, int cabecalho) {
    text::LeiauteRegistros l;
    l.cabecalho = cabecalho;
    for (int c = 0; c < titulos.size(); ++c)
        l.campos << text::CampoNumero(titulos.at(c), c < 2 ? kCasasValor : kCasasAliquota);
    return l;
}

// Reads the content twice, first for the title line alone and then, with a layout built from those
// titles, for the bands.
GradeLida LeGrade(const QByteArray& conteudo) {
    GradeLida g;
    // The titles: the first record of a layout of texts alone.
    text::LeiauteRegistros titulos;
    // Since the number of columns is not known yet, the layout offers the largest number allowed
    // and asks for one. Each title may be empty and has at most 60 characters.
    for (int c = 0; c < kColunasGrade; ++c) titulos.campos << text::CampoTexto(QStringLiteral("TITULO"), 60, true);
    titulos.minimo = 1;
    text::Registro titulo;
    {
        text::LeitorRegistros leitor(titulos, conteudo);
        const bool achou = leitor.Proximo(titulo);
        // A line refused before the titles refuses the file.
        if (!leitor.Recusas().isEmpty()) {
            // One refusal is enough here: without trusted titles there is no layout to check the
            // other lines against.
            g.recusas << leitor.Recusas().first();
            return g;
        }
        // No line with content: everything stays empty, which Button151Click answers by doing
        // nothing.
        if (!achou) return g;
    }
    // Empty titles at the end are cut off, as left by trailing separators:
    // "LIMITE_INICIAL;LIMITE_FINAL;ALIQ_SN;;" counts three columns. An empty title between two
    // others stays.
    qsizetype colunas = titulo.Tamanho();
    while (colunas > 0 && titulo.Vazio(int(colunas) - 1)) --colunas;
    g.titulos = titulo.Campos().first(colunas);
    // The title's own line number is passed on, so blank lines before the titles do not shift the
    // start of the data.
    const text::RegistrosLidos lido = text::SeparaRegistros(LeiauteGrade(g.titulos, titulo.Linha()), conteudo);
    g.recusas = lido.Recusas;
    // As in LeRegistrosSn, the notices begin with the refusals and only the rest is kept.
    g.avisos = lido.Avisos.mid(lido.Recusas.size());
    for (const text::Registro& r : lido.Registros) g.faixas << r.Campos();
    return g;
}

// The refusal of a file: every refused line, nothing written.
QString RecusaSn(const QString& arquivo, const QStringList& recusas) {
    // Says that nothing was written, so it suits only callers that have not started their inserts.
    return QStringLiteral("o arquivo ") + arquivo + QStringLiteral(" não foi importado, nada foi gravado:\n") +
           text::ResumoRecusas(recusas);
}

// Both record files in the list of imports of delimited files, a kind of
// record each: a good line of the kind under the lines of its parents.
const bool kImportacoes = [] {
    // Latin-1 bytes, as a file may bring them, while gravados below is UTF-8 text of this source.
    // The comparison thus also covers the conversion of accents. The list index is the level.
    const char* const boas[] = {
        "0001;3;ANEXOS S\xC3O 2018;01/01/2018;31/12/2018;LC 155/2016 Res. CGSN 140;12",
        "0002;5;3;ANEXO \xC1;COM\xC9RCIO;12",
        "0003;9;5;0,00;180000,00;12",
        "0004;21;9;ALIQ_S\xC3O;0,0400;12",
    };
    // The expected values without the keys, as the import drops those. Numbers appear in their
    // stored form, so "180000,00" comes back as 180000 and "0,0400" as 0,04.
    const char* const gravados[] = {
        "ANEXOS SÃO 2018|01/01/2018|31/12/2018|LC 155/2016 Res. CGSN 140|12",
        "ANEXO Á|COMÉRCIO|12",
        "0|180000|12",
        "ALIQ_SÃO|0,04|12",
    };
    for (const bool txt : {true, false}) {
        const int primeiroNivel = txt ? 0 : 1;
        const QList<text::LeiauteRegistros> leiautes = LeiautesSn(txt);
        // A line of the level as the file of this kind writes it.
        const auto linha = [&](int nivel) {
            // The samples carry TXT types. For the CSV the first four characters are replaced: the
            // band line "0003;9;5;..." becomes "0002;9;5;...", as 2 - 1 = 1 is added to the
            // character 1.
            QByteArray l = boas[nivel];
            return txt ? l : QByteArray("000") + char('1' + nivel - primeiroNivel) + l.mid(4);
        };
        for (int nivel = primeiroNivel; nivel < 4; ++nivel) {
            text::ImportacaoDelimitada i;
            i.nome = (txt ? QStringLiteral("tabelas do Simples Nacional: obtém TXT, registro ")
                          : QStringLiteral("tabelas do Simples Nacional: importa CSV, registro ")) +
                     QStringLiteral("000") + QChar(u'1' + nivel - primeiroNivel);
            i.leiaute = leiautes.at(nivel - primeiroNivel);
            // One line for each level above, from the top down. Without them the good line would
            // be refused for lacking its parent.
            for (int pai = primeiroNivel; pai < nivel; ++pai) i.cabecalho += linha(pai) + "\r\n";
            i.linhaBoa = linha(nivel);
            i.gravadoBom = QString::fromUtf8(gravados[nivel]);
            // Captured by value: the function is kept by the registered entry and runs long after
            // these loop variables are gone.
            i.importa = [txt, nivel](const QString& arquivo) {
                text::ResultadoImportacao r;
                const std::optional<QByteArray> bytes = text::LeArquivoInteiro(arquivo);
                if (!bytes) {
                    r.mensagem = arquivo + QStringLiteral(" não pode ser aberto");
                    return r;
                }
                const LeituraSn l = LeRegistrosSn(*bytes, txt);
                // Follows the same rule as the window's import: one refused line rejects the file.
                // No database is used on this way.
                if (!l.recusas.isEmpty()) {
                    r.mensagem = RecusaSn(arquivo, l.recusas);
                    return r;
                }
                // A file without any record is not refused, yet it does not count as accepted
                // either.
                r.aceito = !l.registros.isEmpty();
                r.mensagem = (QStringList{QStringLiteral("concluído")} + l.avisos).join(QLatin1Char('\n'));
                for (const RegistroSn& x : l.registros) {
                    // The parent lines from cabecalho are read as well; they are left out so that
                    // gravados holds the level under test alone.
                    if (x.nivel != nivel) continue;
                    QStringList t;
                    // NULL is shown as empty text between the bars.
                    for (const fb::Value& v : x.valores) t << (v.isNull() ? QString() : v.toString());
                    r.gravados << t.join(QLatin1Char('|'));
                }
                return r;
            };
            text::RegistraImportacao(i);
        }
    }
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("tabelas do Simples Nacional: importa GRADE");
    i.cabecalho = "LIMITE_INICIAL;LIMITE_FINAL;ALIQ_SN\r\n";
    i.leiaute = LeiauteGrade({QStringLiteral("LIMITE_INICIAL"), QStringLiteral("LIMITE_FINAL"), QStringLiteral("ALIQ_SN")}, 1);
    i.linhaBoa = "180000,01;360000,00;0,0730";
    // The grade keeps its fields as written, so the trailing zero of "0,0730" stays, unlike in the
    // record files above, where the value is converted.
    i.gravadoBom = QStringLiteral("180000,01|360000,00|0,0730");
    i.importa = [](const QString& arquivo) {
        text::ResultadoImportacao r;
        const std::optional<QByteArray> bytes = text::LeArquivoInteiro(arquivo);
        if (!bytes) {
            r.mensagem = arquivo + QStringLiteral(" não pode ser aberto");
            return r;
        }
        const GradeLida g = LeGrade(*bytes);
        if (!g.recusas.isEmpty()) {
            r.mensagem = arquivo + QStringLiteral(" recusado: ") + text::ResumoRecusas(g.recusas);
            return r;
        }
        r.aceito = !g.faixas.isEmpty();
        r.mensagem = g.avisos.join(QLatin1Char('\n'));
        // Each band is one entry, its limits and rates joined in column order.
        for (const QStringList& f : g.faixas) r.gravados << f.join(QLatin1Char('|'));
        return r;
    };
    text::RegistraImportacao(i);
    return true;
}();

}  // namespace

// ================================================================ building

void TFrCadastrosApl::MontaPaginasSimplesNacional() {
    using namespace Geralbrevanton;
    // The parent key columns are prepared apart so that they can be marked read-only before they
    // are copied into the table of levels.
    Coluna parentVig = Col("COD_VIGENCIA", "CODIGO VIGÊNCIA:", Literal::Inteiro);
    Coluna parentTab = Col("COD_VIGTABELA", "CODIGO VIG.TABELA:", Literal::Inteiro);
    Coluna parentFx = Col("COD_FAIXA", "CODIGO FAIXA:", Literal::Inteiro);
    // Goes through pointers because the change must reach the variables themselves; it has to come
    // before niveis, which copies them.
    for (Coluna* c : {&parentVig, &parentTab, &parentFx}) c->somenteLeitura = true;
    // The four levels from the top down. This array and the four that follow are parallel: entry i
    // of each describes the same level, so a change of order must be made in all of them.
    const NivelSn niveis[] = {
        {"CADASTRO DE VIGÊNCIAS DOS ANEXOS ÀS RESOLUÇÕES DO CGSN", AA010_SN_VIGENCIAS,
         {Col("DESCRICAO", "DESCRIÇÃO:"), Col("DATAINICIO", "DATA INICIAL DA VIGÊNCIA", Literal::Data),
          Col("DATAFIM", "DATA FINAL DA VIGÊNCIA:", Literal::Data), Col("LEGISLACAO", "LEGISLAÇÃO:"), Controle()},
         "", false, "DBGrid43 BitBtn84 Button78 Button79 Button80 - BitBtn85 BitBtn86", "EditaDados_OpSnVig",
         "BitBtn85"},
        {"CADASTRO DE TABELAS DAS VIGÊNCIAS", AA011_SN_VIGTABELAS,
         {parentVig, Col("DESCRICAO", "DESCRIÇÃO:"), Col("OBS", "OBSERVAÇÕES:"), Controle()}, "COD_VIGENCIA", true,
         "DBGrid44 BitBtn87 Button81 Button82 Button83 Button120 BitBtn88 BitBtn89", "EditaDados_OpSnVigTab",
         "BitBtn88"},
        {"CADASTRO DAS FAIXAS DA TABELA SELECIONADA ", AA012_SN_FAIXAS,
         {parentTab, Col("LIMITE_INICIAL", "LIMITE INICIAL:", Literal::Numero),
          Col("LIMITE_FINAL", "LIMITE FINAL:", Literal::Numero), Controle()},
         "COD_VIGTABELA", true, "DBGrid45 BitBtn90 Button84 Button85 Button86 Button121 BitBtn91 BitBtn92",
         "EditaDados_OpSnFaixas", "BitBtn91"},
        // The rates grid has no CONTROLE: the panel shows it in a box of its own.
        {"CADASTRO DE ALÍQUOTAS DO SIMPLES NACIONAL", AA013_SN_ALIQUOTAS,
         {parentFx, Col("DESCRICAO", "DESCRIÇÃO:"), Col("ALIQUOTA", "ALÍQUOTA:", Literal::Percentual)}, "COD_FAIXA",
         true, "DBGrid46 BitBtn93 Button87 Button88 Button89 Button122 BitBtn94 BitBtn95", "EditaDados_OpSnAliq",
         "BitBtn94"},
    };
    const char* folhas[] = {"TabSheetSnVigencias", "TabSheetSnVigTabelas", "TabSheetSnFaixas", "TabSheetSnAliquotas"};
    // Addresses of the window's members. The loop stores the new pages and grids through them, and
    // the code after the loop uses the members.
    CadastroPagina** paginas[] = {&PaginaSnVigencias, &PaginaSnVigTabelas, &PaginaSnFaixas, &PaginaSnAliquotas};
    ui::DBGrid** grades[] = {&DBGrid43, &DBGrid44, &DBGrid45, &DBGrid46};
    using Guarda = int (Tdmarquivosapl::*)(const QString&);
    // One guard per level. Each is asked with a row's key before a deletion, and its number tells
    // the page why the row has to stay.
    const Guarda guardas[] = {&Tdmarquivosapl::MotivoNaoExcluirSnVigencia, &Tdmarquivosapl::MotivoNaoExcluirSnVigTabela,
                              &Tdmarquivosapl::MotivoNaoExcluirSnFaixa, &Tdmarquivosapl::MotivoNaoExcluirSnAliquota};
    // Must run from the top level down, because each page takes the page created in the turn
    // before as its parent.
    for (int i = 0; i < 4; ++i) {
        Definicao d = DefinicaoSn(niveis[i]);
        // Null for the validities. For the others the pointer read here was set one turn earlier.
        CadastroPagina* pai = i > 0 ? *paginas[i - 1] : nullptr;
        switch (i) {
        case 0:
            d.consulta = [](const QString& ordem) { return ModuloAplicacao().AaAbreCadSimpesNacional(ordem); };
            break;
        case 1:
            // The parent page is captured, not its key. The key is read from the parent's current
            // row each time the query opens, so the same function serves every row the user goes
            // down from.
            d.consulta = [pai](const QString& ordem) {
                return ModuloAplicacao().AaAbreCadVibTabelasSn(CampoAtual(pai, "CODIGO"), ordem);
            };
            break;
        case 2:
            d.consulta = [pai](const QString& ordem) {
                return ModuloAplicacao().AaAbreCadFaixasSn(CampoAtual(pai, "CODIGO"), ordem);
            };
            break;
        default:
            // The rates do not ask the bands page: they use CodFaixaSn, which
            // PreparaTelaSnAliquotas sets before it opens the page.
            d.consulta = [this](const QString& ordem) {
                return ModuloAplicacao().AaAbreCadAliquotasSn(CodFaixaSn, ordem);
            };
            break;
        }
        auto* p = new CadastroPagina(d);
        p->Pai = pai;
        const Guarda g = guardas[i];
        // The guard is captured by value, as the loop variable ends with this turn. The
        // application module is looked up at each call rather than kept.
        p->MotivoNaoExcluir = [g](const QString& chave) { return (ModuloAplicacao().*g)(chave); };
        if (p->BotaoVer) p->BotaoVer->setText(QStringLiteral("Consulta"));
        *paginas[i] = p;
        *grades[i] = p->Grade;
        // Comes after the definition and callbacks are set, and before the disconnects below,
        // which undo connections between the page and this window.
        AdicionaPagina(p, CaminhoSn(folhas[i]));
        // "&Retornar" and the double-click are this register's own.
        disconnect(p, &CadastroPagina::retorna, this, nullptr);
        // With both signals free, the handlers connected further down are the ones that run.
        // Otherwise "&Retornar" and a double-click would also trigger the window's general
        // behaviour for pickers.
        disconnect(p, &CadastroPagina::escolhe, this, nullptr);
    }

    // The sheet exists only now, since the first AdicionaPagina call builds the path of sheets and
    // page control.
    auto* folhaSn = PageControl1->pageByName(kCaminhoSn[0]);
    auto* tituloSn = new QLabel(QStringLiteral("TABELAS DO SIMPLES NACIONAL - ANEXOS"), folhaSn);
    tituloSn->setObjectName(QStringLiteral("LabelTabelasSn"));
    // Position 0 puts the heading above the inner page control, so it stays visible on all levels.
    qobject_cast<QVBoxLayout*>(folhaSn->layout())->insertWidget(0, tituloSn);
    auto* controleSn = folhaSn->findChild<ui::PageControl*>(kCaminhoSn[1]);

    // Header boxes, between the button row and the panel.
    Caixa(PaginaSnVigTabelas, " DADOS DA VIGÊNCIA ", {&LabelVigTab1, &LabelVigTab2}, 1);
    // Position 0 is the button row. The boxes go in at 1, 2 and 3, each call pushing the panel
    // further down, so the calls for one page must keep this order.
    Caixa(PaginaSnFaixas, " DADOS DA VIGÊNCIA ", {&LabelVigFx1, &LabelVigFx2}, 1);
    Caixa(PaginaSnFaixas, " DADOS DA TABELA NA VIGÊNCIA ", {&LabelTabFx1, &LabelTabFx2}, 2);
    Caixa(PaginaSnAliquotas, " DADOS DA VIGÊNCIA ", {&LabelVigAl1, &LabelVigAl2}, 1);
    Caixa(PaginaSnAliquotas, " DADOS DA TABELA NA VIGÊNCIA ", {&LabelTabAl1, &LabelTabAl2}, 2);
    Caixa(PaginaSnAliquotas, " DADOS DA FAIXA ", {&LabelFaixaAl}, 3);

    // The rates panel's CONTROLE, read from the rate's own row.
    {
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("CONTROLE:"), PaginaSnAliquotas->Painel));
        EditControleAliq = new QLineEdit(PaginaSnAliquotas->Painel);
        EditControleAliq->setObjectName(QStringLiteral("EditControleAliq"));
        // Disabled, as the value is for display and takes no part in the page's save: it is not
        // among the level's columns.
        EditControleAliq->setEnabled(false);
        linha->addWidget(EditControleAliq);
        PaginaSnAliquotas->AreaExtra->addLayout(linha);
        // Runs after the page has filled its panel, when EditChave already holds the row's key.
        PaginaSnAliquotas->DepoisDePreencher = [this](int op) {
            EditControleAliq->clear();
            // Operation 1 adds a row, which has no stored CONTROLE yet, so the box stays empty.
            if (op == 1) return;
            // A query of its own is needed because the rates grid does not bring this column.
            fb::Query q(*ModuloAplicacao().db(), ModuloAplicacao().tr());
            q.setSql(QStringLiteral("SELECT CONTROLE FROM AA013_SN_ALIQUOTAS WHERE CODIGO = ") +
                     QString::number(PaginaSnAliquotas->EditChave->text().toLongLong()));
            q.Open();
            // If no row has this key, the box stays empty from the clear above.
            if (!q.IsEmpty()) EditControleAliq->setText(q.FieldByName(QStringLiteral("CONTROLE")).AsString());
            q.Close();
        };
    }

    // "&Retorna" goes through the handlers once the page has let its
    // typing go.
    struct Acao {
        // Pairs a page with the handler of its return button.
        CadastroPagina* pagina;
        void (TFrCadastrosApl::*acao)();
    };
    const Acao acoes[] = {
        {PaginaSnVigencias, &TFrCadastrosApl::BitBtn84Click},
        {PaginaSnVigTabelas, &TFrCadastrosApl::BitBtn87Click},
        {PaginaSnFaixas, &TFrCadastrosApl::BitBtn90Click},
        {PaginaSnAliquotas, &TFrCadastrosApl::BitBtn93Click},
    };
    // The member pointer is copied into the lambdas, since the array ends with this function and
    // the connections go on. ExecutaTratando is the wrapper through which the handler's exceptions
    // pass, so they do not escape into the signal.
    for (const Acao& a : acoes) {
        auto acao = a.acao;
        connect(a.pagina, &CadastroPagina::retorna, this,
                [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }
    // The rates page is not in this list: it is the deepest level, and with its own connection
    // removed above, a double-click there leads nowhere.
    const std::pair<CadastroPagina*, void (TFrCadastrosApl::*)()> duplos[] = {
        {PaginaSnVigencias, &TFrCadastrosApl::DBGrid43DblClick},
        {PaginaSnVigTabelas, &TFrCadastrosApl::DBGrid44DblClick},
        {PaginaSnFaixas, &TFrCadastrosApl::DBGrid45DblClick},
    };
    // The init-capture copies the handler out of the structured binding, which refers to the local
    // array.
    for (const auto& [p, acao] : duplos)
        connect(p, &CadastroPagina::escolhe, this,
                [this, acao = acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });

    // The transfer and grade buttons.
    struct Extra {
        // A button beyond the standard ones, with the page it goes to, its object name, its label
        // and its handler.
        CadastroPagina* pagina;
        const char* nome;
        const char* rotulo;
        void (TFrCadastrosApl::*acao)();
    };
    const Extra extras[] = {
        {PaginaSnVigencias, "Button118", "Passa TXT", &TFrCadastrosApl::Button118Click},
        {PaginaSnVigencias, "Button119", "Obtem TXT", &TFrCadastrosApl::Button119Click},
        {PaginaSnVigTabelas, "Button147", "Exporta CSV", &TFrCadastrosApl::Button147Click},
        {PaginaSnVigTabelas, "Button148", "IMPORTA CSV", &TFrCadastrosApl::Button148Click},
        {PaginaSnFaixas, "Button90", "Grade", &TFrCadastrosApl::Button90Click},
        {PaginaSnFaixas, "Button149", "Importa GRADE", &TFrCadastrosApl::Button149Click},
    };
    for (const Extra& e : extras) {
        QPushButton* b = Botao(e.pagina, e.nome, e.rotulo);
        // Inserted before the last item of the bar, so the extra buttons appear in the order of
        // the table and the last item keeps its place at the end.
        e.pagina->BarraBotoes->insertWidget(e.pagina->BarraBotoes->count() - 1, b);
        auto acao = e.acao;
        connect(b, &QPushButton::clicked, this,
                [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }

    // Grade view.
    {
        // The grade sheets are plain widgets, not register pages: they have no query and nothing
        // to release, and they are shown through the page control directly.
        PaginaSnGrade = new QWidget;
        PaginaSnGrade->setObjectName(QStringLiteral("TabSheetSnGrade"));
        auto* l = new QVBoxLayout(PaginaSnGrade);
        auto* titulo = new QLabel(QStringLiteral("LAYOUT EXIBIÇÃO TABELAS SN"), PaginaSnGrade);
        l->addWidget(titulo);
        auto* linha = new QHBoxLayout;
        QPushButton* retorna = Botao(PaginaSnGrade, "BitBtn96", "&Retornar");
        linha->addWidget(retorna);
        linha->addWidget(new QLabel(QStringLiteral("ANEXO:"), PaginaSnGrade));
        LabelAnexoGrade = new QLabel(PaginaSnGrade);
        linha->addWidget(LabelAnexoGrade, 1);
        l->addLayout(linha);
        StringGrid1 = new QTableWidget(PaginaSnGrade);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        ConfiguraStringGrid(StringGrid1);
        l->addWidget(StringGrid1, 1);
        // Created without a parent and given to the page control here. The sheet is named after
        // its object name.
        controleSn->addPage(PaginaSnGrade, PaginaSnGrade->objectName());
        connect(retorna, &QPushButton::clicked, this, [this] { BitBtn96Click(); });
    }
    // Grade import, first step: the explanation.
    {
        // This step only explains the format; the file is chosen when the user confirms, in
        // Button151Click.
        PaginaSnImportaGrade1 = new QWidget;
        PaginaSnImportaGrade1->setObjectName(QStringLiteral("TabSheetSnImportaGrade1"));
        auto* l = new QVBoxLayout(PaginaSnImportaGrade1);
        MemoExplicaGrade = new QPlainTextEdit(PaginaSnImportaGrade1);
        MemoExplicaGrade->setObjectName(QStringLiteral("MemoExplicaGrade"));
        MemoExplicaGrade->setReadOnly(true);
        QStringList texto{
            QStringLiteral("O arquivo a importar deve trazer na primeira linha os títulos das colunas, separados por \";\":"),
            QStringLiteral("primeiro LIMITE_INICIAL, depois LIMITE_FINAL, seguidos das colunas das alíquotas das faixas "
                           "de receita bruta."),
            QStringLiteral("As demais linhas trazem os dados: os dois primeiros campos alimentam as faixas e os outros as "
                           "alíquotas subordinadas a cada faixa."),
            QString(), QStringLiteral("EXEMPLO DO FORMATO DO ARQUIVO ORIGEM DE DADOS A SEREM IMPORTADOS:"),
            QStringLiteral("LIMITE_INICIAL;LIMITE_FINAL;ALIQ_SN;ALIQ_IRPJ;ALIQ_CSLL;ALIQ_COFINS;ALIQ_PISPASEP;ALIQ_CPP;"
                           "ALIQ_ICMS;ALIQ_IPI")};
        // Builds twenty sample bands whose limits join without a gap: the first is 0 to 120000,
        // the second 120000,01 to 240000, the last 2280000,01 to 2400000. Each line has ten
        // fields, as many as the titles above, and the rates are fractions, which is how the
        // import stores them.
        for (int k = 0; k < 20; ++k)
            texto << (k == 0 ? QStringLiteral("0") : QString::number(k * 120000) + QStringLiteral(",01")) +
                         QLatin1Char(';') + QString::number((k + 1) * 120000) +
                         QStringLiteral(";0,045;0;0,0021;0,0074;0;0,018;0,0125;0,005");
        // The whole explanation is set at once, after the sample lines have been added.
        MemoExplicaGrade->setPlainText(text::TextoParaJanela(texto));
        l->addWidget(MemoExplicaGrade, 1);
        auto* linha = new QHBoxLayout;
        QPushButton* confirma = Botao(PaginaSnImportaGrade1, "Button151", "Confirma Importar GRADE");
        QPushButton* retorna = Botao(PaginaSnImportaGrade1, "BitBtn124", "&Retornar");
        linha->addWidget(confirma);
        linha->addWidget(retorna);
        linha->addStretch();
        l->addLayout(linha);
        controleSn->addPage(PaginaSnImportaGrade1, PaginaSnImportaGrade1->objectName());
        connect(confirma, &QPushButton::clicked, this,
                [this] { registros::ExecutaTratando([this] { Button151Click(); }); });
        connect(retorna, &QPushButton::clicked, this, [this] { BitBtn124Click(); });
    }
    // Grade import, second step: the preview.
    {
        // The preview keeps its cells between visits. Button150Click reads the grade to store from
        // StringGrid2 itself, so its contents are data and not merely a picture.
        PaginaSnImportaGrade2 = new QWidget;
        PaginaSnImportaGrade2->setObjectName(QStringLiteral("TabSheetSnImportaGrade2"));
        auto* l = new QVBoxLayout(PaginaSnImportaGrade2);
        l->addWidget(new QLabel(QStringLiteral("IMPORTA GRADE PARA O ANEXO ABAIXO"), PaginaSnImportaGrade2));
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("ANEXO:"), PaginaSnImportaGrade2));
        LabelAnexoImporta = new QLabel(PaginaSnImportaGrade2);
        linha->addWidget(LabelAnexoImporta, 1);
        l->addLayout(linha);
        StringGrid2 = new QTableWidget(PaginaSnImportaGrade2);
        StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
        ConfiguraStringGrid(StringGrid2);
        l->addWidget(StringGrid2, 1);
        auto* botoes = new QHBoxLayout;
        QPushButton* importa = Botao(PaginaSnImportaGrade2, "Button150", "IMPORTA");
        QPushButton* retorna = Botao(PaginaSnImportaGrade2, "BitBtn123", "&Retornar");
        botoes->addWidget(importa);
        botoes->addWidget(retorna);
        botoes->addStretch();
        l->addLayout(botoes);
        controleSn->addPage(PaginaSnImportaGrade2, PaginaSnImportaGrade2->objectName());
        connect(importa, &QPushButton::clicked, this,
                [this] { registros::ExecutaTratando([this] { Button150Click(); }); });
        connect(retorna, &QPushButton::clicked, this, [this] { BitBtn123Click(); });
    }
    // Comes last, when all the sheets have been added. With the tabs hidden, the user moves
    // between levels by the buttons and double-clicks alone, which keeps parent row and child page
    // in step.
    Rotinasgerais::EscondeAbas(controleSn);
}

// ======================================================= page preparations

void TFrCadastrosApl::PreparaTelaSnVigencias(const QString& ordem) { PaginaSnVigencias->PreparaTela(ordem); }
// Reads the key of the validities page's current row when it opens its query, so that page must
// still be open and on the wanted row.
void TFrCadastrosApl::PreparaTelaSnVigTabelas(const QString& ordem) { PaginaSnVigTabelas->PreparaTela(ordem); }
// Depends in the same way on the current row of the tables page.
void TFrCadastrosApl::PreparaTelaSnFaixas(const QString& ordem) { PaginaSnFaixas->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaSnAliquotas(const QString& codFaixa, const QString& ordem) {
    // Has to be set before PreparaTela, which opens the query that reads it. It also stays for
    // later openings of the same page, such as one in another order.
    CodFaixaSn = codFaixa;
    PaginaSnAliquotas->PreparaTela(ordem);
}

// Shows the key in parentheses and then the description, for example "(3) ANEXOS SÃO 2018".
// Without a current row both parts are empty and "() " remains.
void TFrCadastrosApl::ExibeVigenciaSn(QLabel* rotulo) {
    rotulo->setText(text::TextoParaJanela(QStringLiteral("(") + CampoAtual(PaginaSnVigencias, "CODIGO") +
                                          QStringLiteral(") ") + CampoAtual(PaginaSnVigencias, "DESCRICAO")));
}
// Both dates come from the current row as text. A validity without an end date leaves the part
// after " a " blank.
void TFrCadastrosApl::ExibePeriodoVigenciaSn(QLabel* rotulo) {
    rotulo->setText(text::TextoParaJanela(QStringLiteral("de ") + CampoAtual(PaginaSnVigencias, "DATAINICIO") +
                                          QStringLiteral(" a ") + CampoAtual(PaginaSnVigencias, "DATAFIM")));
}
// The same form as for the validity, used by the header boxes and by the two grade sheets.
void TFrCadastrosApl::ExibeTabelaSn(QLabel* rotulo) {
    rotulo->setText(text::TextoParaJanela(QStringLiteral("(") + CampoAtual(PaginaSnVigTabelas, "CODIGO") +
                                          QStringLiteral(") ") + CampoAtual(PaginaSnVigTabelas, "DESCRICAO")));
}
void TFrCadastrosApl::ExibeObsTabelaSn(QLabel* rotulo) {
    rotulo->setText(text::TextoParaJanela(CampoAtual(PaginaSnVigTabelas, "OBS")));
}

// ============================================================ the panels

void TFrCadastrosApl::EditaDados_OpSnVig() { PaginaSnVigencias->EditaDados(); }
// These four only pass the call on to their page, which holds the operation under way.
void TFrCadastrosApl::EditaDados_OpSnVigTab() { PaginaSnVigTabelas->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpSnFaixas() { PaginaSnFaixas->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpSnAliq() { PaginaSnAliquotas->EditaDados(); }

// The operation numbers are the same on all four pages: 1 adds, 2 changes, 3 deletes and 4 shows
// the row without changing it.
void TFrCadastrosApl::Button78Click() { PaginaSnVigencias->Operacao(1); }
void TFrCadastrosApl::Button79Click() { PaginaSnVigencias->Operacao(2); }
void TFrCadastrosApl::Button80Click() { PaginaSnVigencias->Operacao(3); }
void TFrCadastrosApl::Button81Click() { PaginaSnVigTabelas->Operacao(1); }
void TFrCadastrosApl::Button82Click() { PaginaSnVigTabelas->Operacao(2); }
void TFrCadastrosApl::Button83Click() { PaginaSnVigTabelas->Operacao(3); }
// Operation 4 belongs to the "Consulta" button, which the three lower levels have and the
// validities page does not.
void TFrCadastrosApl::Button120Click() { PaginaSnVigTabelas->Operacao(4); }
void TFrCadastrosApl::Button84Click() { PaginaSnFaixas->Operacao(1); }
void TFrCadastrosApl::Button85Click() { PaginaSnFaixas->Operacao(2); }
void TFrCadastrosApl::Button86Click() { PaginaSnFaixas->Operacao(3); }
void TFrCadastrosApl::Button121Click() { PaginaSnFaixas->Operacao(4); }
void TFrCadastrosApl::Button87Click() { PaginaSnAliquotas->Operacao(1); }
void TFrCadastrosApl::Button88Click() { PaginaSnAliquotas->Operacao(2); }
void TFrCadastrosApl::Button89Click() { PaginaSnAliquotas->Operacao(3); }
void TFrCadastrosApl::Button122Click() { PaginaSnAliquotas->Operacao(4); }

// Saving and giving up act on the operation that the page itself remembers, so nothing is passed
// here.
void TFrCadastrosApl::BitBtn85Click() { PaginaSnVigencias->Salva(); }
void TFrCadastrosApl::BitBtn88Click() { PaginaSnVigTabelas->Salva(); }
void TFrCadastrosApl::BitBtn91Click() { PaginaSnFaixas->Salva(); }
void TFrCadastrosApl::BitBtn94Click() { PaginaSnAliquotas->Salva(); }
void TFrCadastrosApl::BitBtn86Click() { PaginaSnVigencias->Desiste(); }
void TFrCadastrosApl::BitBtn89Click() { PaginaSnVigTabelas->Desiste(); }
void TFrCadastrosApl::BitBtn92Click() { PaginaSnFaixas->Desiste(); }
void TFrCadastrosApl::BitBtn95Click() { PaginaSnAliquotas->Desiste(); }

// ====================================================== going down and up

void TFrCadastrosApl::DBGrid43DblClick() {
    // An empty key means that no row is selected, and the user stays on this level.
    if (PaginaSnVigencias->ChaveAtual().isEmpty()) return;
    // The header labels are written before the page below opens. They are a copy of the row at
    // this moment and are not refreshed afterwards.
    ExibeVigenciaSn(LabelVigTab1);
    ExibePeriodoVigenciaSn(LabelVigTab2);
    PreparaTelaSnVigTabelas(QString());
}

void TFrCadastrosApl::DBGrid44DblClick() {
    // Going down from here needs a current row in both pages above the bands: the table gives the
    // key, the validity gives the header texts.
    if (PaginaSnVigTabelas->ChaveAtual().isEmpty()) return;
    ExibeVigenciaSn(LabelVigFx1);
    ExibePeriodoVigenciaSn(LabelVigFx2);
    ExibeTabelaSn(LabelTabFx1);
    ExibeObsTabelaSn(LabelTabFx2);
    PreparaTelaSnFaixas(QString());
}

void TFrCadastrosApl::DBGrid45DblClick() {
    // The key is fetched once, for the test here and for the call at the end.
    const QString faixa = PaginaSnFaixas->ChaveAtual();
    if (faixa.isEmpty()) return;
    ExibeVigenciaSn(LabelVigAl1);
    ExibePeriodoVigenciaSn(LabelVigAl2);
    ExibeTabelaSn(LabelTabAl1);
    ExibeObsTabelaSn(LabelTabAl2);
    LabelFaixaAl->setText(text::TextoParaJanela(QStringLiteral("FAIXA de ") +
                                                CampoAtual(PaginaSnFaixas, "LIMITE_INICIAL") + QStringLiteral(" a ") +
                                                CampoAtual(PaginaSnFaixas, "LIMITE_FINAL")));
    // Passes the band's key explicitly, unlike the two levels above, whose queries look it up in
    // the parent page.
    PreparaTelaSnAliquotas(faixa, QString());
}

void TFrCadastrosApl::BitBtn84Click() {
    // The query is released before the window closes. 2 differs from the accepted result 1, so
    // whoever opened the window sees that nothing was chosen.
    PaginaSnVigencias->Libera();
    done(2);
}
void TFrCadastrosApl::BitBtn87Click() {
    // The page being left gives up its query first. The page above is only brought to the front
    // and not prepared again, so it still stands on the row the user came from.
    PaginaSnVigTabelas->Libera();
    PaginaSnVigencias->AtivaPagina();
}
void TFrCadastrosApl::BitBtn90Click() {
    PaginaSnFaixas->Libera();
    PaginaSnVigTabelas->AtivaPagina();
}
void TFrCadastrosApl::BitBtn93Click() {
    // Same order as on the other levels: release this page, then show the one above with its query
    // still open.
    PaginaSnAliquotas->Libera();
    PaginaSnFaixas->AtivaPagina();
}

// ============================================================ grade view

void TFrCadastrosApl::Button90Click() {
    // Without bands the grade is the title cell alone.
    Geralbrevanton::LimpaStringGrid(StringGrid1);
    // Reduced to a single cell first, so that no columns or rows of an earlier grade remain.
    StringGrid1->setColumnCount(1);
    StringGrid1->setRowCount(1);
    Celula(StringGrid1, 0, 0, QStringLiteral("Limite Máximo"));
    ExibeTabelaSn(LabelAnexoGrade);
    // Counts the bands shown. It is also the row of the current band, since row 0 holds the
    // titles.
    int linha = 0;
    fb::Query* faixas = PaginaSnFaixas->Dados();
    // The bands page may have no open query, in which case the grade keeps its title cell alone.
    if (faixas && faixas->Active()) {
        // This walks the page's own query, not a copy, and so moves its current row. Code that
        // needs the selected band has to read it before this loop.
        for (faixas->First(); !faixas->Eof(); faixas->Next()) {
            ++linha;
            // The row must exist before Celula writes into it.
            if (StringGrid1->rowCount() < linha + 1) StringGrid1->setRowCount(linha + 1);
            const fb::Query& f = *faixas;
            ui::DataSource* aliq =
                ModuloAplicacao().AaAbreCadAliquotasSn(f.FieldByName(QStringLiteral("CODIGO")).AsString(), QString());
            // One pooled query per band, closed before the next band is read, whether or not the
            // band's rates could be shown.
            try {
                fb::Query& a = *aliq->DataSet();
                // The first band decides the columns: its rates are counted, the width is set, and
                // their descriptions become the titles. Three rates give four columns, as column 0
                // holds the limit.
                if (linha == 1) {
                    int k = 0;
                    for (a.First(); !a.Eof(); a.Next()) ++k;
                    StringGrid1->setColumnCount(k + 1);
                    k = 0;
                    for (a.First(); !a.Eof(); a.Next())
                        Celula(StringGrid1, ++k, 0, std::as_const(a).FieldByName(QStringLiteral("DESCRICAO")).AsString());
                }
                // Rates are placed by their position in the query and not by description, so the
                // bands line up only if they list their rates in the same order. Rates beyond the
                // first band's number are left out: with four columns a fifth rate gives k = 5,
                // which is not below 4.
                int k = 0;
                for (a.First(); !a.Eof(); a.Next())
                    if (++k < StringGrid1->columnCount())
                        Celula(StringGrid1, k, linha, std::as_const(a).FieldByName(QStringLiteral("ALIQUOTA")).AsString());
            } catch (...) {
                consulta::QueryPool::FechaQueryGenerico(aliq);
                throw;
            }
            consulta::QueryPool::FechaQueryGenerico(aliq);
            // Each row is headed by the upper limit of its band; the lower one is not shown.
            Celula(StringGrid1, 0, linha,
                   Rotinasgerais::FormataValor(f.FieldByName(QStringLiteral("LIMITE_FINAL")).AsFloat()));
        }
    }
    // Fits the grid to the bands found, plus the title row; without bands this is 0 + 1 = 1.
    StringGrid1->setRowCount(linha + 1);
    ControleSn(PageControl1)->setActivePage(PaginaSnGrade);
}

// The bands page was never released, so it only has to be brought back to the front.
void TFrCadastrosApl::BitBtn96Click() { PaginaSnFaixas->AtivaPagina(); }

// ============================================================= transfers

void TFrCadastrosApl::Button118Click() {
    // The export covers one validity, the current row, with everything below it.
    if (PaginaSnVigencias->GradeVazia()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Passa TXT"), Geralbrevanton::PastaPreencheTabelas(),
                                                   QStringLiteral("ExportaTabsSN.TXT"), kFiltroSn);
    // An empty name means that the user cancelled; nothing has been read by then.
    if (arquivo.isEmpty()) return;
    const fb::Query& v = *PaginaSnVigencias->Dados();
    // All lines are gathered in memory first. A query that fails on the way therefore leaves no
    // half-written file.
    QStringList linhas{Linha("0001", v, {"CODIGO", "DESCRICAO", "DATAINICIO", "DATAFIM", "LEGISLACAO", "CONTROLE"})};
    ui::DataSource* tabelas =
        ModuloAplicacao().AaAbreCadVibTabelasSn(v.FieldByName(QStringLiteral("CODIGO")).AsString(), QString());
    try {
        fb::Query& t = *tabelas->DataSet();
        for (t.First(); !t.Eof(); t.Next()) {
            // Every table line comes directly before its bands and rates, so the reader can attach
            // them by order alone.
            linhas << Linha("0002", t, {"CODIGO", "COD_VIGENCIA", "DESCRICAO", "OBS", "CONTROLE"});
            LinhasDasFaixas(linhas, std::as_const(t).FieldByName(QStringLiteral("CODIGO")).AsString(), "0003", "0004");
        }
    } catch (...) {
        // Also covers a failure inside LinhasDasFaixas, which has by then closed its own query.
        consulta::QueryPool::FechaQueryGenerico(tabelas);
        throw;
    }
    consulta::QueryPool::FechaQueryGenerico(tabelas);
    if (!GravaArquivoSn(arquivo, linhas)) return;
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("registros exportados. Quer vê-los"), arquivo);
}

void TFrCadastrosApl::Button119Click() {
    const QString arquivo =
        ui::dialogs().OpenFile(QStringLiteral("Obtem TXT"), Geralbrevanton::PastaPreencheTabelas(),
                               QStringLiteral("ExportaTabsSN (ExportaTabsSN.TXT);;") + kFiltroSn);
    if (arquivo.isEmpty()) return;
    QString aviso;
    // False means that the file could not be opened, which the user has already been told. Refused
    // lines do not come back here: they leave as an exception.
    if (!ImportaRegistrosSn(arquivo, true, aviso)) return;
    // Silent as ever when the file ended well; a cut last line is named.
    if (!aviso.isEmpty()) ui::dialogs().Message(QStringLiteral("concluído\n") + aviso);
}

void TFrCadastrosApl::Button147Click() {
    if (PaginaSnVigTabelas->GradeVazia()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const fb::Query& t = *PaginaSnVigTabelas->Dados();
    // Read before the dialog, as both the proposed file name and the band query need it.
    const QString codigo = t.FieldByName(QStringLiteral("CODIGO")).AsString();
    // The proposed name begins with ExportaTabelaVigSN, which is what the filter of Button148Click
    // looks for.
    const QString arquivo = ui::dialogs().SaveFile(
        QStringLiteral("Exporta CSV"), Rotinasgerais::PastaExportaTxt(),
        QStringLiteral("ExportaTabelaVigSN") + Rotinasgerais::IntComZeros(codigo.toLongLong(), 6) + QStringLiteral(".csv"),
        kFiltroSn);
    if (arquivo.isEmpty()) return;
    // The types are one lower than in the TXT for the same rows, because the file starts at the
    // table: 0001 table, 0002 band, 0003 rate.
    QStringList linhas{Linha("0001", t, {"CODIGO", "COD_VIGENCIA", "DESCRICAO", "OBS", "CONTROLE"})};
    LinhasDasFaixas(linhas, codigo, "0002", "0003");
    if (!GravaArquivoSn(arquivo, linhas)) return;
    ui::dialogs().Message(QStringLiteral("tabela exportada para ") + arquivo);
}

void TFrCadastrosApl::Button148Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral(
            "esta rotina importa dados exportados por ela mesma. Tem o propósito de passar dados de tabelas prontas de "
            "uma instância do programa para outra. É isso que quer")))
        return;
    // The tables in the file carry no validity record, so a current validity is needed to hang
    // them under. This is checked before the user has to choose a file.
    if (PaginaSnVigencias->ChaveAtual().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const QString arquivo =
        ui::dialogs().OpenFile(QStringLiteral("IMPORTA CSV"), Rotinasgerais::PastaExportaTxt(),
                               QStringLiteral("ExportaTabelaVigSN (ExportaTabelaVigSN*.csv);;") + kFiltroSn);
    if (arquivo.isEmpty()) return;
    QString aviso;
    // On false the message has been shown already and the page has nothing new to list.
    if (!ImportaRegistrosSn(arquivo, false, aviso)) return;
    // Opens the page's query again so that the imported tables appear, before the closing message
    // is shown.
    PreparaTelaSnVigTabelas(QString());
    ui::dialogs().Message(aviso.isEmpty() ? QStringLiteral("concluído") : QStringLiteral("concluído\n") + aviso);
}

// Returns false only for a file that could not be read; refused lines and a closed database are
// thrown as ErroCadastro. On true the rows of the file have been handed to the database, and aviso
// holds the reader's notices or stays empty.
bool TFrCadastrosApl::ImportaRegistrosSn(const QString& arquivo, bool txt, QString& aviso) {
    const std::optional<QByteArray> bytes = text::LeArquivoInteiro(arquivo);
    if (!bytes) {
        ui::dialogs().Message(arquivo + QStringLiteral(" não pode ser aberto"));
        return false;
    }
    // Every line is read and checked before anything is written.
    const LeituraSn lida = LeRegistrosSn(*bytes, txt);
    // A single refused line stops the import here, before a key is taken.
    if (!lida.recusas.isEmpty()) throw ErroCadastro(RecusaSn(arquivo, lida.recusas));
    // What the reading found (a last line without its end) closes the work.
    aviso = lida.avisos.join(QLatin1Char('\n'));
    const QList<RegistroSn>& registros = lida.registros;
    // Indexed by level, in the same order as insercoes below.
    const QString tabelas[] = {Geralbrevanton::AA010_SN_VIGENCIAS, Geralbrevanton::AA011_SN_VIGTABELAS,
                               Geralbrevanton::AA012_SN_FAIXAS, Geralbrevanton::AA013_SN_ALIQUOTAS};

    Tdmarquivosapl& dm = ModuloAplicacao();
    // Tested before the first key is requested, since keys and inserts both need the open database
    // and its transaction.
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // Every row takes its key first; a CSV table hangs under the current validity.
    int64_t pais[4] = {0, 0, 0, 0};
    // For a CSV the place of level 0 is filled in advance with the current validity, so its tables
    // find their parent there although the file has no such record.
    if (!txt) pais[0] = PaginaSnVigencias->ChaveAtual().toLongLong();
    std::vector<std::pair<int64_t, int64_t>> chaves;  // own key, parent key
    // pais keeps the newest key of each level. If a table gets 70 and two bands under it get 90
    // and 91, both bands take pais[1] = 70, and rates that follow the second band take 91.
    for (const RegistroSn& r : std::as_const(registros)) {
        const int64_t chave = dm.ProximoCodigo(tabelas[r.nivel]);
        // A validity has no parent. The 0 stored for it is not used, since the insert below adds
        // the parent key from level 1 on.
        chaves.emplace_back(chave, r.nivel > 0 ? pais[r.nivel - 1] : 0);
        // Overwrites the key of the row before on this level, so later child lines hang under the
        // latest row. The level check in the reading makes sure the place above has been set.
        pais[r.nivel] = chave;
    }
    // The commands below are made on this transaction, so it has to be running first.
    dm.tr()->EnsureStarted();
    // One prepared command per level, made when the first record of that level comes and used
    // again for the rest. A level that the file lacks prepares nothing.
    std::optional<fb::BoundCommand> comandos[4];
    // The order of the columns is key, parent key except for the validity, then the values as
    // LeRegistrosSn lists them.
    const QString insercoes[] = {
        QStringLiteral("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO, CONTROLE) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        QStringLiteral("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO, OBS, CONTROLE) VALUES (?, ?, ?, ?, ?)"),
        QStringLiteral("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL, CONTROLE) "
                       "VALUES (?, ?, ?, ?, ?)"),
        QStringLiteral("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA, CONTROLE) VALUES (?, ?, ?, ?, ?)"),
    };
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the tables
    // as they were.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        // The file's order is kept, so a parent is inserted before the rows that refer to it.
        for (int k = 0; k < registros.size(); ++k) {
            const RegistroSn& r = registros[k];
            if (!comandos[r.nivel]) comandos[r.nivel].emplace(*dm.db(), *dm.tr(), insercoes[r.nivel]);
            // Puts the parameters together: own key, parent key, values. A band gives 1 + 1 + 3 =
            // 5 and a validity 1 + 5 = 6, as many as their INSERTs have placeholders.
            std::vector<fb::Value> valores{fb::Value(fb::Value::Storage(chaves[k].first))};
            if (r.nivel > 0) valores.push_back(fb::Value(fb::Value::Storage(chaves[k].second)));
            valores.insert(valores.end(), r.valores.begin(), r.valores.end());
            comandos[r.nivel]->Execute(valores);
        }
    });
    return true;
}

// ========================================================== grade import

void TFrCadastrosApl::Button149Click() {
    // Shows the explanation only; no file and no table is checked yet.
    ControleSn(PageControl1)->setActivePage(PaginaSnImportaGrade1);
}

void TFrCadastrosApl::Button151Click() {
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("Importa GRADE"), Rotinasgerais::PastaExportaTxt(),
                                                   kFiltroSn);
    // Cancelling the dialog leaves the user on the explanation.
    if (arquivo.isEmpty()) return;
    const std::optional<QByteArray> bytes = text::LeArquivoInteiro(arquivo);
    if (!bytes) {
        ui::dialogs().Message(arquivo + QStringLiteral(" não pode ser aberto"));
        return;
    }
    const GradeLida g = LeGrade(*bytes);
    // A refused line (a value that is no number of its column, a NUL): the
    // grade is not shown, every such line named.
    if (!g.recusas.isEmpty()) {
        // The preview of an earlier file stays untouched, and the page does not change.
        ui::dialogs().Message(arquivo + QStringLiteral(" recusado: ") + text::ResumoRecusas(g.recusas));
        return;
    }
    // A file without titles is dropped without a message.
    if (g.titulos.isEmpty()) return;
    Geralbrevanton::LimpaStringGrid(StringGrid2);
    // The title line sets the width of the grid. It must be set before the cells are written, as a
    // cell outside the grid cannot hold an item.
    StringGrid2->setColumnCount(int(g.titulos.size()));
    // One row more than there are bands, for the titles in row 0. Band l thus stands in row l + 1.
    StringGrid2->setRowCount(int(g.faixas.size()) + 1);
    for (int c = 0; c < g.titulos.size(); ++c) Celula(StringGrid2, c, 0, g.titulos[c]);
    for (int l = 0; l < g.faixas.size(); ++l)
        for (int c = 0; c < g.faixas[l].size(); ++c) Celula(StringGrid2, c, l + 1, g.faixas[l][c]);
    // The preview names the table that Button150Click will fill, read from the same current row of
    // the tables page.
    ExibeTabelaSn(LabelAnexoImporta);
    ControleSn(PageControl1)->setActivePage(PaginaSnImportaGrade2);
    // A last line without its end is shown in the grade as the others, and
    // named before the grade is stored.
    if (!g.avisos.isEmpty()) ui::dialogs().Message(g.avisos.join(QLatin1Char('\n')));
}

void TFrCadastrosApl::Button150Click() {
    // The bands go under the table selected on the page above, not under anything named in the
    // file.
    const QString tabela = PaginaSnVigTabelas->ChaveAtual();
    if (tabela.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // The question names the key, and a refusal leaves the preview as it is.
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa a grade abaixo para a tabela código ") + tabela)) return;
    // Every cell is checked before anything is written.
    struct Faixa {
        int linha;
        // Exact decimals, so that the limits and rates reach the database as written, without
        // binary rounding.
        fb::Decimal inicial, final_;
        QList<fb::Decimal> aliquotas;
    };
    QList<Faixa> faixas;
    // The first two columns are the limits, so each band has colunas - 2 rates.
    const int colunas = StringGrid2->columnCount();
    // Starts at 1 because row 0 holds the titles.
    for (int l = 1; l < StringGrid2->rowCount(); ++l) {
        Faixa f{l, {}, {}, {}};
        try {
            // The title of the column goes along with the text of the cell, so that an error can
            // name the column.
            f.inicial = Rotinasgerais::ValidaValorDigitado(TextoCelula(StringGrid2, 0, 0), TextoCelula(StringGrid2, 0, l));
            f.final_ = Rotinasgerais::ValidaValorDigitado(TextoCelula(StringGrid2, 1, 0), TextoCelula(StringGrid2, 1, l));
            for (int c = 2; c < colunas; ++c)
                f.aliquotas << Rotinasgerais::ValidaValorDigitado(TextoCelula(StringGrid2, c, 0), TextoCelula(StringGrid2, c, l));
        } catch (const std::exception& e) {
            throw ErroCadastro(QStringLiteral("linha ") + QString::number(l + 1) + QStringLiteral(" da grade: ") +
                               registros::TextoFalha(e) + QStringLiteral("; nada foi gravado"));
        }
        faixas << f;
    }
    Tdmarquivosapl& dm = ModuloAplicacao();
    // For each band, in the order of faixas, its own key and then the keys of its rates.
    QList<std::pair<int64_t, QList<int64_t>>> chaves;
    for (const Faixa& f : std::as_const(faixas)) {
        QList<int64_t> aliq;
        const int64_t codigo = dm.ProximoCodigo(Geralbrevanton::AA012_SN_FAIXAS);
        // One key per rate, so the inner list is as long as f.aliquotas and the loop below can use
        // one index for both.
        for (int k = 0; k < f.aliquotas.size(); ++k) aliq << dm.ProximoCodigo(Geralbrevanton::AA013_SN_ALIQUOTAS);
        chaves << std::make_pair(codigo, aliq);
    }
    // As in ImportaRegistrosSn, the transaction is started before the commands are made on it.
    dm.tr()->EnsureStarted();
    // CONTROLE is not among the columns, since a grade file does not bring it.
    fb::BoundCommand faixa(*dm.db(), *dm.tr(),
                           QStringLiteral("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) "
                                          "VALUES (?, ?, ?, ?)"));
    fb::BoundCommand aliquota(
        *dm.db(), *dm.tr(),
        QStringLiteral("INSERT INTO AA013_SN_ALIQUOTAS (CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA) VALUES (?, ?, ?, ?)"));
    const int64_t codTabela = tabela.toLongLong();
    // The grade goes in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the bands
    // and rates as they were.
    dm.UnidadeComEspera(QStringLiteral("grade não importada para a tabela código ") + tabela, [&] {
        for (int i = 0; i < faixas.size(); ++i) {
            const Faixa& f = faixas[i];
            // The band goes in before its rates, which refer to its key.
            faixa.Execute({fb::Value(fb::Value::Storage(chaves[i].first)), fb::Value(fb::Value::Storage(codTabela)),
                           fb::Value(fb::Value::Storage(f.inicial)), fb::Value(fb::Value::Storage(f.final_))});
            // The rate at k comes from column k + 2, and the title of that column becomes its
            // description. The value is stored as written in the file, a fraction: 0,045 stands
            // for 4.5 percent.
            for (int k = 0; k < f.aliquotas.size(); ++k)
                aliquota.Execute({fb::Value(fb::Value::Storage(chaves[i].second[k])),
                                  fb::Value(fb::Value::Storage(chaves[i].first)),
                                  ValorTexto(TextoCelula(StringGrid2, k + 2, 0)),
                                  fb::Value(fb::Value::Storage(f.aliquotas[k]))});
        }
    });
    // Opens the bands again under the same table, which shows the new rows and leaves the preview.
    PreparaTelaSnFaixas(QString());
    ui::dialogs().Message(QStringLiteral("operação concluída"));
}

// Leaves the preview without storing anything; the cells stay until another file is read.
void TFrCadastrosApl::BitBtn123Click() { PaginaSnFaixas->AtivaPagina(); }
// Leaves the explanation step and goes back to the bands page, whose query is still open.
void TFrCadastrosApl::BitBtn124Click() { PaginaSnFaixas->AtivaPagina(); }
