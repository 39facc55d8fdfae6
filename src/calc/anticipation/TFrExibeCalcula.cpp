/*
 * Shows, for one audit row, every field it holds and how its anticipation value was reached, in a
 * modal window of two pages. MostraCalculos takes the item code from the row, fills the field
 * list, then the memories, and only then shows the window, so an error while filling keeps it
 * closed. The tables of lines at the top drive both ends of a memory: the columns to read from the
 * procedure's row and the lines to write in the grid. Each row is copied and its query given back
 * before a grid is drawn. The arithmetic shown is the procedure's, but for the rate difference,
 * which is worked out here.
 */
#include "calc/anticipation/TFrExibeCalcula.h"

#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "text/BrFormat.h"
#include "ui/DataSource.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <vector>

TFrExibeCalcula* FrExibeCalcula = nullptr;

namespace {

// Throws instead of handing out a null module. PreencheMemorias calls it before any procedure is
// opened.
Tdmarquivos& Dm() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

// One line of a memory: its caption, the procedure's column that holds it
// (or none for a line the window works out) and how it comes about.
struct Linha {
    // UTF-8, as are the texts of como, since both have accents; Celula gets them through fromUtf8.
    // The column names are plain ASCII.
    const char* rotulo;
    const char* coluna;
    // Text for the user only; nothing evaluates it. The numbers in brackets are positions in the
    // finished memory, so adding or moving a line means renumbering the formulas after it by hand.
    const char* como;
};

// The lines both forms share, from the goods' value to the internal rate.
const Linha kBase[] = {
    {"VALOR PRODUTO", "V_VALORPRODUTO", "(1)"},
    {"FRETE", "V_VFRETE", "(2)"},
    {"SEGURO", "V_VSEG", "(3)"},
    {"DESCONTO", "V_VDESC_ITEM", "(4) subtraído"},
    {"ACRÉSCIMOS", "V_VACRES_ITEM", "(5)"},
    {"OUTRAS DESPESAS", "V_VOUTRO", "(6)"},
    {"IPI", "V_IPI", "(7)"},
    {"TOTAL DA MERCADORIA", "C_TOTAL_PROD", "(8) = 1+2+3-4+5+6+7"},
    {"Margem de Valor Agregado (MVA) %", "C_MVA_ADOTADA", "(9)"},
    {"VALOR ACRESCIDO DO AGREGADO", "C_TOT_COM_MVA", "(10) = 8 x (1 + 9/100)"},
    {"REDUÇÃO DA BASE DE CÁLCULO %", "C_RED_BC_ADOTADA", "(11)"},
    {"BASE DE CÁLCULO REDUZIDA", "C_BC_REDUZIDA", "(12) = 10 x (1 - 11/100)"},
    {"BASE DE CÁLCULO DE PAUTA", "C_BC_PAUTA", "(13)"},
    {"BASE DE CÁLCULO DA ANTECIPAÇÃO", "C_BCSUBST_ADOT", "(14) = maior de 12 e 13"},
    {"ALÍQUOTA INTERNA %", "C_ALIQ_INTERNA", "(15)"},
};

// These lines follow kBase, so they start at (16). With a base of 1,400.00, a rate of 18 and a
// credit of 120.00 the formulas read 252.00 of debit, 132.00 due and, with a reduction of 50 %,
// 66.00 calculated. C_CRED_ADOTAD0 ends in the digit zero, and the field is looked up by that
// exact name.
const Linha kDebitoCredito[] = {
    {"Valor do Débito", "C_ANT_DEBITO", "(16) = 14 x 15/100"},
    {"Valor do Crédito", "C_CRED_ADOTAD0", "(17) crédito adotado"},
    {"VALOR ANTECIPAÇÃO DEVIDA", "C_ANT_DEVIDA", "(18) = 16 - 17"},
    {"REDUÇÃO DO VALOR DEVIDO %", "V_ANT_PRED_VLRDEV", "(19)"},
    {"VALOR ANTECIPAÇÃO CALCULADA", "C_ANT_RECOLHER", "(20) = 18 x (1 - 19/100)"},
};

// The second line has no column and PreencheMemorias fills it by position, so it must stay second
// here.
const Linha kDiferenca[] = {
    {"ALÍQUOTA ADMITIDA DO CRÉDITO %", "C_ALIQCRED_ADOTAD0", "(16) alíquota do crédito adotada"},
    {"DIFERENÇA DAS ALÍQUOTAS %", nullptr, "(17) = 15 - 16"},
    {"Valor do Débito", "C_ANT_DEBITO", "(18) = 14 x 17/100"},
    {"VALOR ANTECIPAÇÃO DEVIDA", "C_ANT_DEVIDA", "(19) = 18"},
    {"REDUÇÃO DO VALOR DEVIDO %", "V_ANT_PRED_VLRDEV", "(20)"},
    {"VALOR ANTECIPAÇÃO CALCULADA", "C_ANT_RECOLHER", "(21) = 19 x (1 - 20/100)"},
};

QString Valor(const fb::Decimal& d) { return text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), d.value, d.scale); }

// The grid takes ownership of the cell and drops the one it replaces. The row must already exist,
// because setItem does not make the grid grow; hence the callers set the row count first.
void Celula(QTableWidget* g, int linha, int coluna, const QString& texto, bool numero = false) {
    auto* c = new QTableWidgetItem(text::TextoParaJanela(texto));
    if (numero) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, c);
}

void Escreve(QTableWidget* g, const std::vector<std::pair<Linha, QString>>& linhas) {
    g->clearContents();
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        Celula(g, i, 0, QString::fromUtf8(linhas[size_t(i)].first.rotulo));
        Celula(g, i, 1, linhas[size_t(i)].second, true);
        Celula(g, i, 2, QString::fromUtf8(linhas[size_t(i)].first.como));
    }
}

// The procedure's row of the item, read and given back to the pool; none
// when the procedure does not take the item.
struct Memoria {
    // Holds just the columns asked of Le, in the order asked.
    std::vector<std::pair<QString, fb::Decimal>> valores;
    // None means the column was not in the list given to Le, not that its value is zero.
    std::optional<fb::Decimal> operator[](const char* coluna) const {
        for (const auto& v : valores)
            if (v.first == QLatin1String(coluna)) return v.second;
        return std::nullopt;
    }
};

// Adds a group's columns to the list to be read, leaving out lines without one, as there is no
// field to ask for.
template <size_t N>
void Colunas(QStringList& l, const Linha (&grupo)[N]) {
    for (const Linha& x : grupo)
        if (x.coluna) l << QLatin1String(x.coluna);
}

// Copies the wanted columns of the query's current row, so the result stays valid after the query
// has gone back. An empty query gives none, which PreencheMemorias uses to choose the form.
std::optional<Memoria> Le(Tdmarquivos& dm, ui::DataSource* ds, const QStringList& colunas) {
    std::optional<Memoria> r;
    try {
        const fb::Query& q = *ds->DataSet();
        if (!q.IsEmpty()) {
            r.emplace();
            for (const QString& c : colunas) r->valores.emplace_back(c, q.FieldByName(c).AsDecimal());
        }
    } catch (...) {
        // A failed read must also give the query back, or it would stay taken from the pool.
        dm.FechaQueryGenerico(ds);
        throw;
    }
    dm.FechaQueryGenerico(ds);
    return r;
}

// Each column of the group must have been in the list read into m, since the lookup is
// dereferenced without a test: pass Colunas the same groups as are appended here. A line without a
// column gets an empty text for the caller to fill.
template <size_t N>
void Acrescenta(std::vector<std::pair<Linha, QString>>& linhas, const Linha (&grupo)[N], const Memoria& m) {
    for (const Linha& l : grupo) linhas.emplace_back(l, l.coluna ? Valor(*m[l.coluna]) : QString());
}

// Replaces the whole memory by one line, so no figures of the item shown before remain.
void Aviso(QTableWidget* g, const char* texto) {
    g->clearContents();
    g->setRowCount(1);
    Celula(g, 0, 0, QString::fromUtf8(texto));
}

QTableWidget* GradeMemoria(QWidget* pai, const char* nome) {
    auto* g = new QTableWidget(0, 3, pai);
    g->setObjectName(QLatin1String(nome));
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    // Compact lines, so that a whole memory fits the page.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setColumnWidth(0, 300);
    g->setColumnWidth(1, 150);
    g->setColumnWidth(2, 220);
    return g;
}

}  // namespace

TFrExibeCalcula::TFrExibeCalcula(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrExibeCalcula"));
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("          Lista de Campos          "));
    auto* l1 = new QVBoxLayout(TabSheet1);
    Label1 = inicial::Rotulo(TabSheet1, QStringLiteral("Label1"), QStringLiteral("LISTA DE CAMPOS"));
    StringGrid1 = new QTableWidget(0, 3, TabSheet1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("N.ORDEM"), QStringLiteral("Nome do Campo"), QStringLiteral("Conteúdo do Campo")});
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setColumnWidth(0, 60);
    StringGrid1->setColumnWidth(1, 250);
    StringGrid1->setColumnWidth(2, 450);
    Label1->setBuddy(StringGrid1);
    l1->addWidget(Label1);
    l1->addWidget(StringGrid1, 1);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("      Memoria de Cálculos      "));
    auto* l2 = new QVBoxLayout(TabSheet2);
    l2->addWidget(inicial::Rotulo(TabSheet2, QStringLiteral("Label2"), QStringLiteral("CÁLCULOS")));
    auto* divisor = new QSplitter(Qt::Horizontal, TabSheet2);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    // Builds one half of the splitter and hands the grid and label back through the reference
    // parameters, which are the window's own members. The order of the calls below sets left and
    // right.
    auto lado = [divisor](const char* nomeRotulo, const QString& titulo, QTableWidget*& grade, const char* nomeGrade,
                          QLabel*& rotulo) {
        auto* w = new QWidget(divisor);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        rotulo = inicial::Rotulo(w, QLatin1String(nomeRotulo), titulo);
        grade = GradeMemoria(w, nomeGrade);
        rotulo->setBuddy(grade);
        l->addWidget(rotulo);
        l->addWidget(grade, 1);
        divisor->addWidget(w);
    };
    lado("Label3", QStringLiteral("Cálculo por Débito menos Crédito"), StringGrid2, "StringGrid2", Label3);
    lado("Label4", QStringLiteral("Cálculo por Diferença de Alíquotas"), StringGrid3, "StringGrid3", Label4);
    l2->addWidget(divisor, 1);
    // The label was added above without keeping its pointer, so it is found again by object name;
    // both texts must stay equal.
    Label2 = TabSheet2->findChild<QLabel*>(QStringLiteral("Label2"));
    // The way back, under both pages, as the other windows have it.
    auto* retornar = inicial::Botao(this, QStringLiteral("BitBtnRetornar"), QStringLiteral("&Retornar"));
    // Push buttons in a dialog are auto-default, so without this Enter could press the button and
    // close the window.
    retornar->setAutoDefault(false);
    raiz->addWidget(retornar, 0, Qt::AlignLeft);
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
    // The default showing; whatever stands here gives MostraCalculos its result.
    MostraModal = [this] { return exec(); };
}

void TFrExibeCalcula::PreencheCampos(const fb::Query& dataset) {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(dataset.FieldCount());
    for (int i = 0; i < dataset.FieldCount(); ++i) {
        Celula(StringGrid1, i, 0, QString::number(i + 1), true);
        Celula(StringGrid1, i, 1, dataset.Fields(i).FieldName());
        Celula(StringGrid1, i, 2, dataset.Fields(i).AsString());
    }
}

// Tries the forms in turn: the debit less credit row decides whether the item has the partial
// calculation, and only then is the rate difference row read. Without it the total anticipation is
// tried, and failing that both grids say the item is outside the calculation. Each Le ends before
// the next query is opened, so one at most is held at a time.
void TFrExibeCalcula::PreencheMemorias(const QString& item) {
    Tdmarquivos& dm = Dm();
    QStringList debitoCredito, diferenca;
    Colunas(debitoCredito, kBase);
    Colunas(debitoCredito, kDebitoCredito);
    Colunas(diferenca, kBase);
    Colunas(diferenca, kDiferenca);
    const std::optional<Memoria> forma2 = Le(dm, dm.MemoriaCalculoAntecParcial_2(item, QString()), debitoCredito);
    if (forma2) {
        // Read before either grid is written, so an error here leaves both as they were.
        const std::optional<Memoria> forma1 = Le(dm, dm.MemoriaCalculoAntecParcial_1(item, QString()), diferenca);
        std::vector<std::pair<Linha, QString>> linhas;
        Acrescenta(linhas, kBase, *forma2);
        Acrescenta(linhas, kDebitoCredito, *forma2);
        Escreve(StringGrid2, linhas);
        if (!forma1) {
            Aviso(StringGrid3, "ítem não calculado por diferença de alíquotas");
            return;
        }
        linhas.clear();
        Acrescenta(linhas, kBase, *forma1);
        Acrescenta(linhas, kDiferenca, *forma1);
        // The rate difference the debit was taken at: the internal rate less
        // the adopted credit rate, both as the procedure held them.
        const fb::Decimal interna = forma1->operator[]("C_ALIQ_INTERNA")->rescaled(-2);
        const fb::Decimal credito = forma1->operator[]("C_ALIQCRED_ADOTAD0")->rescaled(-2);
        // Both rates are at scale -2, so their raw values can be subtracted: 18.00 and 12.00 are
        // 1800 and 1200, giving 600, shown as 6.00. The index is 15 + 1 = 16, the line numbered
        // (17).
        linhas[std::size(kBase) + 1].second = Valor(fb::Decimal{interna.value - credito.value, -2});
        Escreve(StringGrid3, linhas);
        return;
    }
    // The total form has the same lines as debit less credit, so it reuses that column list.
    const std::optional<Memoria> total = Le(dm, dm.MemoriaCalculoAntecTotal(item, QString()), debitoCredito);
    if (total) {
        std::vector<std::pair<Linha, QString>> linhas;
        Acrescenta(linhas, kBase, *total);
        Acrescenta(linhas, kDebitoCredito, *total);
        Escreve(StringGrid2, linhas);
        Aviso(StringGrid3, "ítem de antecipação total: calculado somente por débito menos crédito");
        return;
    }
    const char* fora =
        "ítem fora do cálculo da antecipação (remetente da própria UF, não antecipar, ST paga na fonte ou sem nota)";
    Aviso(StringGrid2, fora);
    Aviso(StringGrid3, fora);
}

int TFrExibeCalcula::MostraCalculos(const fb::Query& dataset) {
    QString item;
    // CODIGO comes first; V_CODIGO serves only when CODIGO is absent or empty.
    for (const char* chave : {"CODIGO", "V_CODIGO"}) {
        bool achou = false;
        const fb::Field campo = dataset.FindField(QLatin1String(chave), &achou);
        if (item.isEmpty() && achou) item = campo.AsString();
    }
    // Checked before any grid is touched. The trim is for this test alone; the procedures get the
    // code as the row holds it.
    if (item.trimmed().isEmpty())
        throw Rotinasgerais::Erro(
            QStringLiteral("ERRO ROTINA TFrExibeCalcula::MostraCalculos: a linha não traz o código do ítem (CODIGO)"));
    PreencheCampos(dataset);
    PreencheMemorias(item);
    // The window is reused between items, so it goes back to the field list whatever page was last
    // open.
    PageControl1->setActivePage(TabSheet1);
    setWindowTitle(Rotinasgerais::NomeExecutavel() + QStringLiteral(" - ") + Rotinasgerais::TextoVersao());
    return MostraModal();
}

void TFrExibeCalcula::FormKeyPress(QChar key) {
    if (key == QChar(27)) reject();
}

// Escape goes through FormKeyPress and stops here, so the dialog does not handle it a second time;
// other keys keep their usual effect.
void TFrExibeCalcula::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return;
    }
    QDialog::keyPressEvent(event);
}
