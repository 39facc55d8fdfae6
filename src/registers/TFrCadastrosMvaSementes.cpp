// Tab 5_6 of the audit register window, "EXPORTA / IMPORTA MVA": four of the
// company MVA tables written as seed lines (each row one statement of the
// program's own source inserting it through the audit query module's
// command routine), and the guard of the groups import.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using registros::ErroCadastro;
using namespace Geralbrevanton;

namespace {

// Each handler that needs the module goes through this check, so a null pointer becomes an
// ErroCadastro before a dialog or query is used.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// One export: its button, handler name, table, file and columns (true: a
// number, false: a text).
struct Semente {
    const char* botao;
    const char* rotulo;
    // Put into the error text, so that a failure names the handler of the button pressed, not the
    // shared ExportaSementesMva.
    const char* handler;
    // Refers to the table name without copying it. Only a name that outlives the static list may
    // be given here; a temporary would leave the reference dangling.
    const QString& tabela;
    const char* arquivo;
    // The order here is the order of both the column list and the values in the line written. The
    // flag picks the routine that formats the value.
    std::vector<std::pair<const char*, bool>> colunas;
};

const std::vector<Semente>& Sementes() {
    // The position of an entry is its identity: Button38Click passes 0, Button39Click 1,
    // Button37Click 2 and Button36Click 3, and MontaSementesMva passes its loop index. Moving an
    // entry would make those handlers export another table.
    static const std::vector<Semente> s = {
        {"Button38", "SQL Grupos", "Button38Click", AUD_101MVA_GR, "RegsMvaGrupos.txt",
         {{"CODIGO", true}, {"DESCRICAO", false}}},
        {"Button39", "SQL Subgrupos", "Button39Click", AUD_102MVA_SUBGR, "RegsMvaSubGrupos.txt",
         {{"CODIGO", true}, {"CODGRUPO", true}, {"DESCRICAO", false}}},
        {"Button37", "SQL Ítens", "Button37Click", AUD_103MVA_ITENS, "RegsMvaItens.txt",
         {{"CODIGO", true}, {"CODSUBGRUPO", true}, {"DESCRICAO", false}}},
        {"Button36", "SQL SubÍtens", "Button36Click", AUD_103MVA_SUBITENS, "RegsMvaSubItens.txt",
         {{"CODIGO", true}, {"CODITEM", true}, {"DESCRICAO", false}, {"MVA", true}}},
    };
    return s;
}

const QString kFiltro = QStringLiteral("arquivos txt (*.txt)");

// ExportaSementesMva creates this folder when it is missing; Button40Click only points the open
// dialog at it.
QString PastaSementes() { return MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("PreencheTabelas")); }

// The line of one row: the statement between double quotes, as the
// program's source writes its seed data.
QString LinhaSemente(const Semente& s, const fb::Query& q) {
    QStringList nomes, valores;
    // Names and values are added in the same pass, so the two lists keep equal length and order. A
    // groups row gives the names "CODIGO, DESCRICAO" and two values joined by a comma.
    for (const auto& [coluna, numero] : s.colunas) {
        nomes << QLatin1String(coluna);
        const QString v = q.FieldByName(QLatin1String(coluna)).AsString();
        valores << (numero ? Rotinasgerais::TrataNumeroFirebird(v) : Rotinasgerais::TrataStringFirebird(v));
    }
    return QStringLiteral("        dmarquivos->EnviaComandoDb( \"INSERT INTO ") + s.tabela + QStringLiteral(" ( ") +
           nomes.join(QStringLiteral(", ")) + QStringLiteral(" ) VALUES ( ") + valores.join(QLatin1Char(',')) +
           QStringLiteral(" ); \" );");
}

}  // namespace

// Needs PageControlTab5 to exist, and must run before Button44Click, which activates the page
// created here.
void TFrCadastros::MontaSementesMva() {
    ui::PageControl* pc5 = Controle(QStringLiteral("PageControlTab5"));
    TabSheet5_6 = new QWidget;
    TabSheet5_6->setObjectName(QStringLiteral("TabSheet5_6"));
    auto* l = new QVBoxLayout(TabSheet5_6);
    auto* titulo = new QLabel(QStringLiteral("EXPORTA / IMPORTA MVA"), TabSheet5_6);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    l->addWidget(titulo);
    const auto caixa = [this](const char* nome, const QString& legenda) {
        auto* g = new QGroupBox(legenda, TabSheet5_6);
        g->setObjectName(QLatin1String(nome));
        // The layout attaches itself to the box, which then owns it; the botao lambda relies on
        // g->layout() finding it.
        new QHBoxLayout(g);
        return g;
    };
    const auto botao = [](QGroupBox* g, const char* nome, const char* rotulo) {
        auto* b = new QPushButton(QString::fromUtf8(rotulo), g);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        g->layout()->addWidget(b);
        return b;
    };
    QGroupBox* exporta = caixa("GroupBoxExportaSql", QStringLiteral(" EXPORTA COMANDOS SQL "));
    QGroupBox* importa = caixa("GroupBoxImportaSql", QStringLiteral(" IMPORTA "));
    for (size_t i = 0; i < Sementes().size(); ++i) {
        // Only the index goes into the click lambda, by value, and ExportaSementesMva looks the
        // entry up again; the loop variable is gone by then.
        const Semente& s = Sementes()[i];
        QPushButton* b = botao(exporta, s.botao, s.rotulo);
        connect(b, &QPushButton::clicked, this,
                [this, i] { registros::ExecutaTratando([this, i] { ExportaSementesMva(int(i)); }); });
    }
    QPushButton* guarda = botao(importa, "Button40", "SQL Grupos");
    connect(guarda, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button40Click(); }); });
    // Reading seed lines back is not offered.
    for (auto [nome, rotulo] : {std::pair{"Button41", "SQL Subgrupos"}, std::pair{"Button42", "SQL Ítens"},
                                std::pair{"Button43", "SQL SubÍtens"}})
        botao(importa, nome, rotulo)->setEnabled(false);
    l->addWidget(exporta);
    l->addWidget(importa);
    BitBtn57 = new QPushButton(QStringLiteral("&Retornar"), TabSheet5_6);
    BitBtn57->setObjectName(QStringLiteral("BitBtn57"));
    BitBtn57->setAutoDefault(false);
    l->addWidget(BitBtn57, 0, Qt::AlignLeft);
    l->addStretch();
    connect(BitBtn57, &QPushButton::clicked, this, [this] { BitBtn57Click(); });
    pc5->addPage(TabSheet5_6, QStringLiteral("TabSheet5_6"));
}

void TFrCadastros::Button44Click() {
    // Both levels have to be set: the outer page that holds PageControlTab5, then the tab within
    // it.
    PageControl1->setActivePage(PageControl1->pageByName(QStringLiteral("TabSheet5")));
    Controle(QStringLiteral("PageControlTab5"))->setActivePage(TabSheet5_6);
}

void TFrCadastros::BitBtn57Click() {
    ui::PageControl* pc5 = Controle(QStringLiteral("PageControlTab5"));
    pc5->setActivePage(pc5->pageByName(QStringLiteral("TabSheet5_1")));
}

void TFrCadastros::Button38Click() { ExportaSementesMva(0); }
void TFrCadastros::Button39Click() { ExportaSementesMva(1); }
void TFrCadastros::Button37Click() { ExportaSementesMva(2); }
void TFrCadastros::Button36Click() { ExportaSementesMva(3); }

void TFrCadastros::ExportaSementesMva(int tabela) {
    // at() throws for an index outside 0 to 3 instead of reading past the list.
    const Semente& s = Sementes().at(size_t(tabela));
    Tdmarquivos& dm = Modulo();
    const QString pasta = PastaSementes();
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    dm.SaveDialog1.InitialDir = pasta;
    dm.SaveDialog1.FileName = MontaCaminho(pasta, QLatin1String(s.arquivo));
    dm.SaveDialog1.Filter = kFiltro;
    // A cancelled dialog ends before a query is opened; the folder may already have been created.
    if (!dm.SaveDialog1.Execute()) return;
    const QString arquivo = dm.SaveDialog1.FileName;
    // The table is read whole before the file is put in place: a failure
    // on the way leaves no half-written file.
    QStringList linhas;
    try {
        // Thrown inside the try on purpose of the text: this refusal too gets the handler's name
        // in front.
        if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
        dm.tr()->EnsureStarted();
        fb::Query q(*dm.db(), dm.tr());
        // The rows are walked once, forwards only, so the query has no need to go back to earlier
        // ones.
        q.setUniDirectional(true);
        // Ordering by the key makes two exports of the same data list their lines in the same
        // order. Each column named in s.colunas must exist in the table, since it is looked up by
        // name in the result.
        q.setSql(QStringLiteral("SELECT * FROM ") + s.tabela + QStringLiteral(" ORDER BY CODIGO"));
        q.Open();
        for (; !q.Eof(); q.Next()) linhas << LinhaSemente(s, q);
        q.Close();
    } catch (const std::exception& e) {
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::") + QLatin1String(s.handler) +
                           QStringLiteral(": ") + registros::TextoFalha(e));
    }
    try {
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    } catch (const Rotinasgerais::Erro& e) {
        // A failed write is told to the user and ends here, so the success message below is not
        // shown. Other kinds of exception pass on to the click's wrapper.
        ui::dialogs().Message(e.message());
        return;
    }
    ui::dialogs().Message(QString::fromUtf8("operação concluída"));
}

void TFrCadastros::Button40Click() {
    Tdmarquivos& dm = Modulo();
    dm.OpenDialog1.InitialDir = PastaSementes();
    dm.OpenDialog1.FileName = MontaCaminho(PastaSementes(), QStringLiteral("RegsMvaGrupos.txt"));
    dm.OpenDialog1.Filter = kFiltro;
    try {
        if (!dm.Aud_TabMvaGrVazia())
            ui::dialogs().Message(QString::fromUtf8("tabela de grupos mva já contem registros"));
    } catch (const std::exception& e) {
        // Puts the routine's name before the cause, in the same form ExportaSementesMva uses.
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::Button40Click: ") + registros::TextoFalha(e));
    }
}
