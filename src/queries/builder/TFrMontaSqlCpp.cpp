// The query builder's page TabSheet31: the C++ data-module method generator
// over a SELECT that the command page or a generic editor sends it.

#include "queries/builder/TFrMontaSql.h"

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "fb/Query.h"
#include "fb/Error.h"
#include "queries/builder/TParamsPrepTextoCpp.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Picks the message by the exception's dynamic type. The pointer form of dynamic_cast yields null
// on a mismatch, so each test falls through to the next, and anything that is neither of the two
// program types ends up with what() read as UTF-8.
QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// Wires a button to an action that may throw. The handlers below raise Rotinasgerais::Erro freely
// because the catch here turns it into an error box; an exception must not travel through Qt's
// signal delivery. A handler connected without this wrapper would lose that protection.
template <class F>
void Conecta(QPushButton* b, QObject* dono, F f) {
    // The functor is copied into the lambda, so the caller's temporary may go away. Passing dono
    // as the context object drops the connection when dono is destroyed, which keeps the captured
    // this from being used afterwards.
    QObject::connect(b, &QPushButton::clicked, dono, [f] {
        try {
            f();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

// Wrapping is off so that one source line stays on one row, and the parent passed in owns the box.
QPlainTextEdit* MemoFonte(QWidget* pai, const QString& nome) {
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(nome);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// The lines a box of the page gives: those of a text shown in part (a file
// read on the command page, or what the page made of it) while it holds
// what it showed; one edited since gives nothing to copy, save or run.
QStringList Linhas(const QPlainTextEdit* m) { return Rotinasfirebird::LinhasDoQuadro(m); }

// The lines put in a box of the page, kept whole with it when it shows them
// in part.
void Poe(QPlainTextEdit* m, const QStringList& linhas) { ui::PoeLinhasLidas(m, linhas); }

}  // namespace

// Builds the page from top to bottom: name fields, variable buttons, then an inner page control
// whose first page holds the source text and whose second holds the generated text. TabSheet31
// must already exist, since it is the parent of what is built here.
void TFrMontaSql::constroiPrepTextoCpp() {
    using inicial::Botao;
    auto* l = new QVBoxLayout(TabSheet31);
    auto* campos = new QHBoxLayout;
    // Each row carries the address of the member that is to receive the new line edit, so one loop
    // can both create the widgets and set Edit16 to Edit20. The third text is just the starting
    // value; the handlers read whatever the field holds at the time of the click.
    const struct {
        QString nome, titulo, texto;
        QLineEdit** edicao;
    } nomes[] = {{QStringLiteral("Edit16"), QStringLiteral(" Form.Mensagens "), QStringLiteral("FrMensEstoque"), &Edit16},
                 {QStringLiteral("Edit17"), QStringLiteral(" Mod. Arquivos "), QStringLiteral("dmdbestoque"), &Edit17},
                 {QStringLiteral("Edit18"), QStringLiteral(" Nome Função Abre Tab "), QStringLiteral("CadProdItem"),
                  &Edit18},
                 {QStringLiteral("Edit19"), QStringLiteral(" Nome Classe Retorna "), QStringLiteral("CadProd"), &Edit19},
                 {QStringLiteral("Edit20"), QStringLiteral(" Nome da Tabela "), QStringLiteral("C100_CADPRODUTOS"),
                  &Edit20}};
    for (const auto& n : nomes) {
        auto* g = new QGroupBox(n.titulo, TabSheet31);
        *n.edicao = new QLineEdit(n.texto, g);
        (*n.edicao)->setObjectName(n.nome);
        (new QVBoxLayout(g))->addWidget(*n.edicao);
        campos->addWidget(g);
    }
    l->addLayout(campos);
    auto* vars = new QHBoxLayout;
    Button86 = Botao(TabSheet31, QStringLiteral("Button86"), QStringLiteral("Salva"));
    Button87 = Botao(TabSheet31, QStringLiteral("Button87"), QStringLiteral("Recupera"));
    Button91 = Botao(TabSheet31, QStringLiteral("Button91"), QStringLiteral("Apaga Vars"));
    Button97 = Botao(TabSheet31, QStringLiteral("Button97"), QStringLiteral("Grava Preserva"));
    Button100 = Botao(TabSheet31, QStringLiteral("Button100"), QStringLiteral("Obtem Variaveis Preservadas"));
    for (QPushButton* b : {Button86, Button87, Button91, Button97, Button100}) vars->addWidget(b);
    vars->addStretch(1);
    l->addLayout(vars);

    PageControlTab31 = new ui::PageControl(TabSheet31);
    PageControlTab31->setObjectName(QStringLiteral("PageControlTab31"));
    l->addWidget(PageControlTab31, 1);
    // The object name is built from the counter, so i = 3 gives TabSheet31_3, matching the member
    // assigned below. The pages are added in that order and with an empty title.
    for (int i = 1; i <= 5; ++i) {
        auto* pg = new QWidget;
        pg->setObjectName(QStringLiteral("TabSheet31_%1").arg(i));
        PageControlTab31->addPage(pg, QString());
        if (i == 1) TabSheet31_1 = pg;
        if (i == 2) TabSheet31_2 = pg;
        if (i == 3) TabSheet31_3 = pg;
        if (i == 4) TabSheet31_4 = pg;
        if (i == 5) TabSheet31_5 = pg;
    }
    constroiVariaveisCpp();
    {
        QWidget* p = TabSheet31_1;
        auto* lp = new QVBoxLayout(p);
        auto* barra = new QHBoxLayout;
        BitBtn72 = Botao(p, QStringLiteral("BitBtn72"), QStringLiteral("&Retorna"));
        Button83 = Botao(p, QStringLiteral("Button83"), QStringLiteral("Prepara Texto"));
        barra->addWidget(inicial::Titulo(p, QStringLiteral("TEXTO ORIGEM")));
        barra->addStretch(1);
        barra->addWidget(Button83);
        barra->addWidget(BitBtn72);
        lp->addLayout(barra);
        Memo14 = MemoFonte(p, QStringLiteral("Memo14"));
        lp->addWidget(Memo14, 1);
        // BitBtn72Click throws on an unexpected return code, so it relies on Conecta to show the
        // error.
        Conecta(BitBtn72, this, [this] { BitBtn72Click(); });
        Conecta(Button83, this, [this] { Button83Click(); });
    }
    {
        QWidget* p = TabSheet31_2;
        auto* lp = new QVBoxLayout(p);
        auto* barra = new QHBoxLayout;
        BitBtn71 = Botao(p, QStringLiteral("BitBtn71"), QStringLiteral("&Retorna"));
        barra->addWidget(inicial::Titulo(p, QStringLiteral("TEXTO CPP")));
        barra->addStretch(1);
        barra->addWidget(BitBtn71);
        lp->addLayout(barra);
        Memo15 = MemoFonte(p, QStringLiteral("Memo15"));
        lp->addWidget(Memo15, 1);
        Conecta(BitBtn71, this, [this] { BitBtn71Click(); });
    }
}

// Takes the text of Memo4 into the source box and records code 1, which BitBtn72Click reads to go
// back to TabSheet17.
void TFrMontaSql::BitBtn20Click() {
    Poe(Memo14, Linhas(Memo4));
    VoltaPrepTextoCpp = 1;
    // The inner control may still be on TabSheet31_2, where Button83Click leaves it. Without this
    // line the page would open on the previous generated text instead of the source just loaded.
    PageControlTab31->setActivePage(TabSheet31_1);
    PageControl4->setActivePage(TabSheet31);
}

// Loads the source box from generic editor n and encodes the way back as 2 + n. Editors 1 to 3
// give codes 3 to 5, and BitBtn72Click subtracts 3 to get the tab index: n = 2 is stored as 4 and
// returns to index 1. An n of 4 would store 6, which BitBtn72Click rejects.
void TFrMontaSql::ExportaCppGenerico(int n) {
    Poe(Memo14, LinhasGenerico(n));
    VoltaPrepTextoCpp = 2 + n;
    PageControlTab31->setActivePage(TabSheet31_1);
    PageControl4->setActivePage(TabSheet31);
}

// Runs the generator on local copies of both boxes. The existing content of Memo15 goes in as the
// starting TextoCpp. If PreparaTexto throws, neither the box nor the active page has changed yet,
// and changes made to origem are never written back to Memo14.
void TFrMontaSql::Button83Click() {
    QStringList origem = Linhas(Memo14), cpp = Linhas(Memo15);
    const QStringList antes = cpp;
    {
        TParamsPrepTextoCpp p;
        // The generator works through pointers to these locals, so they are declared outside the
        // block and outlive p.
        p.TextoOrigem = &origem;
        p.TextoCpp = &cpp;
        p.NomeFrMens = Edit16->text();
        p.NomeModArquivos = Edit17->text();
        p.NomeFuncao = Edit18->text();
        p.NomeCad = Edit19->text();
        p.NomeTabela = Edit20->text();
        p.PreparaTexto();
    }
    // The comparison is with what was read, not with what the box displays. When Linhas gives
    // nothing for an edited partial text and the run adds nothing, both lists are empty and the
    // box keeps its text.
    if (cpp != antes) Poe(Memo15, cpp);
    PageControlTab31->setActivePage(TabSheet31_2);
}

// Undoes the jump that brought the user here, using the code stored by whoever filled Memo14: 1
// from BitBtn20Click, 2 from Button85Click, 3 to 5 from ExportaCppGenerico. A new entry point
// needs its own code and a case here.
void TFrMontaSql::BitBtn72Click() {
    switch (VoltaPrepTextoCpp) {
        case 1: PageControl4->setActivePage(TabSheet17); break;
        case 2:
            PageControlGen->setActivePage(TabSheetExportaCpp);
            PageControl4->setActivePage(TabSheetGen);
            break;
        case 3:
        case 4:
        case 5:
            // The editors sit at tab indexes 0 to 2, so code 5 selects index 2. The inner tab is
            // chosen while the outer page is still TabSheet31, and the outer change that follows
            // lets the tracking in constroiExportaCpp record the editor.
            PageControlGen->setActivePageIndex(VoltaPrepTextoCpp - 3);
            PageControl4->setActivePage(TabSheetGen);
            break;
        default:
            // Thrown before any page is switched, so the user stays on the source page and sees
            // the offending value.
            throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::BitBtn72Click(TObject *Sender): variável "
                                                     "VoltaPrepTextoCpp com conteúdo não previsto: (") +
                                      Rotinasgerais::Str(VoltaPrepTextoCpp) + QStringLiteral(")"));
    }
}

void TFrMontaSql::BitBtn71Click() { PageControlTab31->setActivePage(TabSheet31_1); }

// ====================================================== "EXPORTA CPP"

namespace {

// Enter in the search field of "Exporta Nomes".
class FiltroEnter : public QObject {
public:
    // Making dono the QObject parent ties the filter's lifetime to it, so the new at the call site
    // needs no matching delete.
    FiltroEnter(QObject* dono, std::function<void()> acao) : QObject(dono), acao_(std::move(acao)) {}

protected:
    // Runs the action on Enter and passes other events on. The event type is tested before the
    // cast because only key events carry a QKeyEvent.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                try {
                    acao_();
                } catch (const std::exception& x) {
                    ui::dialogs().Message(Texto(x), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
                }
                // Consumes the key even when the action failed, so the line edit does not process
                // the same Enter as well.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> acao_;
};

}  // namespace

// Builds the export page and also starts the tracking of the last editor in front, on which
// Button84Click depends. Both page controls must exist before this runs, because their signals are
// connected at the end.
void TFrMontaSql::constroiExportaCpp() {
    using inicial::Botao;
    QWidget* p = TabSheetExportaCpp;
    auto* l = new QVBoxLayout(p);
    auto* barra = new QHBoxLayout;
    const struct {
        QString nome, titulo, texto;
        QLineEdit** edicao;
    } campos[] = {{QStringLiteral("EditFrMensExporta"), QStringLiteral("Form.Mensagens"), QStringLiteral("FrMens"),
                   &EditFrMensExporta},
                  {QStringLiteral("EditModArquivosExporta"), QStringLiteral("Mod. Arquivos"),
                   QStringLiteral("dmarquivos"), &EditModArquivosExporta},
                  {QStringLiteral("EditFuncaoExporta"), QStringLiteral("Função"), QStringLiteral("CsAbreTabela"),
                   &EditFuncaoExporta}};
    for (const auto& c : campos) {
        barra->addWidget(new QLabel(c.titulo, p));
        *c.edicao = new QLineEdit(c.texto, p);
        (*c.edicao)->setObjectName(c.nome);
        barra->addWidget(*c.edicao);
    }
    ButtonPreparaTexto = Botao(p, QStringLiteral("ButtonPreparaTexto"), QStringLiteral("Prepara Texto"));
    Button84 = Botao(p, QStringLiteral("Button84"), QStringLiteral("Prepara Texto Classe"));
    Button85 = Botao(p, QStringLiteral("Button85"), QStringLiteral("Prepara Uso Comun"));
    for (QPushButton* b : {ButtonPreparaTexto, Button84, Button85}) barra->addWidget(b);
    l->addLayout(barra);
    MemoExportaCpp = MemoFonte(p, QStringLiteral("MemoExportaCpp"));
    l->addWidget(MemoExportaCpp, 1);
    Conecta(Button84, this, [this] { Button84Click(); });
    Conecta(Button85, this, [this] { Button85Click(); });

    // The editor whose text "Prepara Texto Classe" takes: the one last in
    // front.
    auto anota = [this] {
        // Tab changes made while another outer page is in front are ignored; they do not mean the
        // user has seen that editor.
        if (PageControl4->ActivePage() != TabSheetGen) return;
        const int i = PageControlGen->ActivePageIndex();
        // Indexes 0 to 2 become editor numbers 1 to 3. Other tabs, such as the export page itself,
        // leave the number alone, so the editor stays remembered once the user has moved here to
        // press the button.
        if (i >= 0 && i < 3) TabGenericoExporta = i + 1;
    };
    // Both signals are needed. The inner one reports a move between editors; the outer one covers
    // a return to TabSheetGen with the inner tab already set, when the inner signal is not emitted
    // or came too early to count.
    connect(PageControlGen, &QTabWidget::currentChanged, this, anota);
    connect(PageControl4, &QTabWidget::currentChanged, this, anota);
}

// Lays out the names page: list at the left, the same names as text in the middle, search group
// and return button at the right. Column 1 has the stretch, so extra width goes to the text box.
void TFrMontaSql::constroiExportaNomes() {
    using inicial::Botao;
    QWidget* p = TabSheetExportaNomes;
    auto* g = new QGridLayout(p);
    g->addWidget(inicial::Titulo(p, QStringLiteral("OPERA SOBRE NOMES DE TABELAS")), 0, 0, 1, 3);
    ListBoxNomes = new QListWidget(p);
    ListBoxNomes->setObjectName(QStringLiteral("ListBoxNomes"));
    MemoNomes = MemoFonte(p, QStringLiteral("MemoNomes"));
    g->addWidget(ListBoxNomes, 1, 0, 2, 1);
    g->addWidget(MemoNomes, 1, 1, 2, 1);
    auto* grupo = new QGroupBox(QStringLiteral(" LOCALIZAR "), p);
    auto* lg = new QVBoxLayout(grupo);
    EditLocalizaNomes = new QLineEdit(grupo);
    EditLocalizaNomes->setObjectName(QStringLiteral("EditLocalizaNomes"));
    lg->addWidget(EditLocalizaNomes);
    auto* bs = new QHBoxLayout;
    BitBtnAnteriorNomes = Botao(grupo, QStringLiteral("BitBtnAnteriorNomes"), QStringLiteral("<"));
    BitBtn76 = Botao(grupo, QStringLiteral("BitBtn76"), QStringLiteral("Filtra"));
    BitBtnPosteriorNomes = Botao(grupo, QStringLiteral("BitBtnPosteriorNomes"), QStringLiteral(">"));
    BitBtnDesfiltraNomes = Botao(grupo, QStringLiteral("BitBtnDesfiltraNomes"), QStringLiteral("DESFiltra"));
    for (QPushButton* b : {BitBtnAnteriorNomes, BitBtn76, BitBtnPosteriorNomes, BitBtnDesfiltraNomes}) bs->addWidget(b);
    lg->addLayout(bs);
    LabelContagemNomes = inicial::Rotulo(grupo, QStringLiteral("LabelContagemNomes"));
    lg->addWidget(LabelContagemNomes);
    g->addWidget(grupo, 1, 2);
    BitBtn78 = Botao(p, QStringLiteral("BitBtn78"), QStringLiteral("&Retorna"));
    g->addWidget(BitBtn78, 2, 2, Qt::AlignTop);
    g->setColumnStretch(1, 1);
    Conecta(BitBtnAnteriorNomes, this, [this] { LocalizaNomeAnterior(); });
    Conecta(BitBtn76, this, [this] { BitBtn76Click(); });
    Conecta(BitBtnPosteriorNomes, this, [this] { LocalizaNomePosterior(); });
    Conecta(BitBtnDesfiltraNomes, this, [this] { DesfiltraNomes(); });
    Conecta(BitBtn78, this, [this] { BitBtn78Click(); });
    // Enter searches from the top of the list, while the < and > buttons move relative to the
    // current row.
    EditLocalizaNomes->installEventFilter(new FiltroEnter(this, [this] { LocalizaNomeEnter(); }));
}

// Writes the skeleton of a C++ function body into the export box, with one SQL->Add line for each
// column of the open result, in result order.
void TFrMontaSql::Button23Click() {
    QStringList l{QStringLiteral("    AnsiString mens;"),
                  QStringLiteral("    TDataSource *sss = PegaQueryGenericoVazio();"),
                  QStringLiteral("    if( !sss )"),
                  QStringLiteral("    {"),
                  QStringLiteral("        throw Exception( \"NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)\" );"),
                  QStringLiteral("    }"),
                  QStringLiteral("    TIBQuery *qqq = (TIBQuery*)sss->DataSet;"),
                  QStringLiteral("    try"),
                  QStringLiteral("    {"),
                  QStringLiteral("        qqq->Close();"),
                  QStringLiteral("        qqq->SQL->Clear();")};
    // The columns of the last result GENERICO 1 holds open.
    const fb::Query* q = Generico(1).consulta;
    // The pointer is tested before Active(), so a null query is never dereferenced. With no open
    // result no column line is added, and the skeleton is still produced with Clear followed
    // directly by Open.
    if (q && q->Active())
        for (int i = 0; i < q->FieldCount(); ++i)
            l << QStringLiteral("        qqq->SQL->Add( \"") + TParamsPrepTextoCpp::EscapaCpp(q->FieldDefs(i).name) +
                     QStringLiteral(",\" );");
    l << QStringLiteral("        qqq->Open();") << QStringLiteral("    }") << QStringLiteral("    catch( Exception &e )")
      << QStringLiteral("    {")
      << QStringLiteral("        mens = \"erro rotina Tdmdbwuz::CsEvEncontristas: \\n\"+e.Message;")
      << QStringLiteral("//        FrMensWuz->Execute( mens, qqq->SQL );") << QStringLiteral("        throw Exception( mens );")
      << QStringLiteral("    }") << QStringLiteral("    return sss;");
    // Replaces the whole box, whereas Button84Click hands the existing text to the generator as
    // its starting point.
    Poe(MemoExportaCpp, l);
    PageControlGen->setActivePage(TabSheetExportaCpp);
}

// Does for the last generic editor in front what Button83Click does for Memo14, with the result
// kept on this page. The class and table names come from Edit19 and Edit20 on TabSheet31, so
// editing them there changes the output here too.
void TFrMontaSql::Button84Click() {
    // The tracking stores nothing but 1 to 3, so zero means that no editor has been recorded. It
    // is tested apart from the range check below to give the user a message of its own.
    if (TabGenericoExporta == 0)
        throw Rotinasgerais::Erro(
            QStringLiteral("nenhum comando a ser exportado: Generico 1, Generico 2 e Generico 3 estão vazios"));
    if (TabGenericoExporta < 1 || TabGenericoExporta > 3)
        throw Rotinasgerais::Erro(QStringLiteral("ERRO TFrMontaSql::PreparaTextoExportaCpp: TabIndex não previsto"));
    QStringList origem = LinhasGenerico(TabGenericoExporta), cpp = Linhas(MemoExportaCpp);
    const QStringList antes = cpp;
    {
        TParamsPrepTextoCpp p;
        p.TextoOrigem = &origem;
        p.TextoCpp = &cpp;
        p.NomeFrMens = EditFrMensExporta->text();
        p.NomeModArquivos = EditModArquivosExporta->text();
        p.NomeFuncao = EditFuncaoExporta->text();
        p.NomeCad = Edit19->text();
        p.NomeTabela = Edit20->text();
        p.PreparaTexto();
    }
    if (cpp != antes) Poe(MemoExportaCpp, cpp);
}

// Passes the export box on as source text for TabSheet31. Code 2 makes BitBtn72Click reselect
// TabSheetExportaCpp and then TabSheetGen.
void TFrMontaSql::Button85Click() {
    Poe(Memo14, Linhas(MemoExportaCpp));
    VoltaPrepTextoCpp = 2;
    PageControl4->setActivePage(TabSheet31);
}

// ===================================================== "Exporta Nomes"

void TFrMontaSql::mostraNomes(const QStringList& nomes) {
    // Both views are filled from the same list, so they hold the same names in the same order.
    // Clearing also drops the current row, which the < and > searches start from.
    ListBoxNomes->clear();
    ListBoxNomes->addItems(nomes);  // janela: nomes do catálogo do banco, de até 63 caracteres
    ui::PoeTextoEditavel(MemoNomes, nomes.join(QLatin1Char('\n')));
}

// Takes a snapshot of the names in ListBox1. nomesLocaliza_ remains the full list until the next
// press; filtering changes what is displayed, not this copy.
void TFrMontaSql::Button93Click() {
    // Must be read before the page switch at the end, or the return button would lead back to the
    // names page itself.
    paginaAntesNomes_ = PageControlGen->ActivePageIndex();
    LabelContagemNomes->clear();
    nomesLocaliza_.clear();
    for (int i = 0; i < ListBox1->count(); ++i) nomesLocaliza_ << ListBox1->item(i)->text();
    mostraNomes(nomesLocaliza_);
    EditLocalizaNomes->clear();
    PageControlGen->setActivePage(TabSheetExportaNomes);
}

void TFrMontaSql::BitBtn76Click() {
    const QString busca = EditLocalizaNomes->text();
    // An empty string is contained in any name, so without this test the filter would match the
    // full list.
    if (busca.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Digita acima o texto a localizar"));
        EditLocalizaNomes->setFocus();
        return;
    }
    QStringList achados;
    // Searches the full snapshot rather than the displayed list, so a second filter replaces the
    // first instead of narrowing it. Case is ignored: "cad" finds C100_CADPRODUTOS. With no match
    // the list is emptied and the label reads "0 campos".
    for (const QString& n : nomesLocaliza_)
        if (n.toUpper().contains(busca.toUpper())) achados << n;
    mostraNomes(achados);
    LabelContagemNomes->setText(Rotinasgerais::Str(achados.size()) + QStringLiteral(" campos"));
}

void TFrMontaSql::BitBtn78Click() { PageControlGen->setActivePageIndex(paginaAntesNomes_); }

namespace {
// Matches anywhere in the name, ignoring case. It is true for an empty search text, which is why
// the three callers return early on one.
bool CasaNome(const QString& nome, const QString& busca) { return nome.toUpper().contains(busca.toUpper()); }
}  // namespace

// Looks upwards from the row above the current one, without wrapping round. From row 4 it tests 3
// down to 0; from row 0, or with no current row, nothing is tested and the message appears. A
// failed search leaves the selection as it was.
void TFrMontaSql::LocalizaNomeAnterior() {
    const QString busca = EditLocalizaNomes->text();
    if (busca.isEmpty()) return;
    for (int i = ListBoxNomes->currentRow() - 1; ListBoxNomes->currentRow() >= 0 && i >= 0; --i)
        if (CasaNome(ListBoxNomes->item(i)->text(), busca)) {
            ListBoxNomes->setCurrentRow(i);
            return;
        }
    ui::ShowMessage(QStringLiteral("não localizado anterior"));
}

void TFrMontaSql::LocalizaNomePosterior() {
    const QString busca = EditLocalizaNomes->text();
    if (busca.isEmpty()) return;
    // With no current row currentRow() is -1, so the search starts at row 0. With row 4 current in
    // a list of six, only row 5 is tested.
    for (int i = ListBoxNomes->currentRow() + 1; i < ListBoxNomes->count(); ++i)
        if (CasaNome(ListBoxNomes->item(i)->text(), busca)) {
            ListBoxNomes->setCurrentRow(i);
            return;
        }
    ui::ShowMessage(QStringLiteral("não localizado POSTERIOR"));
}

// Restores the snapshot without reading the database or ListBox1 again. The search text stays in
// the field, ready for another filter.
void TFrMontaSql::DesfiltraNomes() {
    mostraNomes(nomesLocaliza_);
    LabelContagemNomes->setText(Rotinasgerais::Str(nomesLocaliza_.size()) + QStringLiteral(" campos"));
}

void TFrMontaSql::LocalizaNomeEnter() {
    const QString busca = EditLocalizaNomes->text();
    if (busca.isEmpty()) return;
    // Starts at row 0 whatever is selected, so pressing Enter again selects the same first match;
    // the > button is the way to the next one. It searches the displayed rows, so names removed by
    // a filter are not found.
    for (int i = 0; i < ListBoxNomes->count(); ++i)
        if (CasaNome(ListBoxNomes->item(i)->text(), busca)) {
            ListBoxNomes->setCurrentRow(i);
            return;
        }
    ui::ShowMessage(QStringLiteral("não localizado"));
}
