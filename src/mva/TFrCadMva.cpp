// The company MVA tables window: the six register pages, the picker entry,
// and the saving and adding of reuse sets.

#include "mva/TFrCadMva.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <array>

// Walks the MVA tables down five grids, where each level is queried with the CODIGO of the row
// selected in the grid above, until a double click on a sub-item accepts the dialog. SelecionaMva
// opens the first level, runs MostraModal, reads the accepted row and only then releases the
// grids. A sixth page lists the reuse sets: Button26Click writes one from the loaded sub-items,
// and Button28Click turns one into three sub-items of the item selected in DBGrid4. Going down
// leaves the upper grids loaded, so the handlers below rely on their current rows. Both writing
// handlers assemble their SQL in Lista1.
TFrCadMva* FrCadMva = nullptr;

using namespace mvajanelas;
using Geralbrevanton::AUD_103MVA_SUBITENS;
using Geralbrevanton::AUD_106MVA_CONJUNTO;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;

namespace {

// The rates of a reuse set, in the order its sub-items are created.
struct Taxa {
    // Button28Click reads the rate through this name, while Button26Click spells the same three
    // columns out in its INSERT; a renamed column has to change in both places.
    const char* campo;      // column of the reuse set
    // Used twice by Button28Click: as the DESCRICAO it inserts and as the text it compares with
    // existing sub-items. Changing it means that sub-items created under the former text are no
    // longer recognised. It is read as Latin-1, so it stays without accents, unlike rotulo, which
    // is read as UTF-8.
    const char* descricao;  // description of the sub-item it becomes
    const char* rotulo;     // how the confirmation names it
};
// The position in this array is the meaning of the index everywhere below: mva[0] is 4 %, mva[1]
// is 7 % and mva[2] is 12 %. Reordering the rows would make Button26Click put values under the
// wrong columns, because its column list is fixed.
const std::array<Taxa, 3> kTaxas{{{"COM_4_PERC", "COM CREDITO DE 4%", "com crédito de 4%"},
                                  {"COM_7_PERC", "COM CREDITO DE 7%", "com crédito de 7%"},
                                  {"COM_12_PERC", "COM CREDITO DE 12%", "com crédito de 12%"}}};

// CODIGO of the grid's current row; raises when there is none or it is null.
QString CodigoDaLinha(ui::DBGrid* grade) {
    // LinhaAtual yields null when the grid has no current row, so that test must come before the
    // field is touched. Raising here keeps the callers from querying a level with an empty parent
    // code.
    fb::Query* q = LinhaAtual(grade);
    if (!q || q->FieldByName(QStringLiteral("CODIGO")).IsNull())
        throw Rotinasgerais::Erro(QStringLiteral("nenhum registro selecionado"));
    return q->FieldByName(QStringLiteral("CODIGO")).AsString();
}

}  // namespace

// ============================================================ construction

TFrCadMva::TFrCadMva(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrCadMva"));
    setWindowTitle(QStringLiteral("CADASTROS DE MVA´S DA EMPRESA"));
    // CustomizeWindowHint drops the default title bar buttons, so only the hints listed here
    // remain: a title and a close button, with neither minimise nor maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    LabelTitulo = Titulo(this, QStringLiteral("CADASTROS DE MVA´S DA EMPRESA"));
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    raiz->addWidget(LabelTitulo);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1, 1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet1, QStringLiteral("MENU"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    auto* menu = new QGroupBox(QStringLiteral(" MENU DESTE MÓDULO "), TabSheet1);
    menu->setObjectName(QStringLiteral("GroupBox1"));
    l1->addWidget(menu, 1);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet2, QStringLiteral("CADASTROS"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    PageControlTab2 = new ui::PageControl(TabSheet2);
    PageControlTab2->setObjectName(QStringLiteral("PageControlTab2"));
    l2->addWidget(PageControlTab2);
    // Runs after PageControlTab2 exists, since every page is added to it, and before the call to
    // Mostra at the end of the constructor, which needs TabSheet2_1.
    ConstroiPaginas();

    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addPage(TabSheet3, QStringLiteral("OPERAÇÕES"));
    auto* l3 = new QHBoxLayout(TabSheet3);
    for (const char* texto : {"&Adiciona", "Altera", "Exclui", "Ver"}) {
        QPushButton* b = Botao(TabSheet3, "", QString::fromUtf8(texto));
        // The ampersand marks the keyboard shortcut in the caption and is removed for the object
        // name: "&Adiciona" gives "Botao3_Adiciona".
        b->setObjectName(QStringLiteral("Botao3_") + QString::fromUtf8(texto).remove(QLatin1Char('&')));
        SemAcao(b);
        l3->addWidget(b);
    }
    l3->addStretch(1);

    Rotinasgerais::EscondeAbas(PageControl1);
    Rotinasgerais::EscondeAbas(PageControlTab2);
    StatusBar1 = BarraStatus(this, PainelServidor, PainelBanco);
    raiz->addWidget(StatusBar1);
    Mostra(TabSheet2_1);
    // Maximising belongs to this default showing and not to SelecionaMva, so a replacement
    // function neither resizes the window nor enters a modal loop. Whatever replaces it has to
    // return QDialog::Accepted for the selected row to be read.
    MostraModal = [this] {
        setWindowState(windowState() | Qt::WindowMaximized);
        return exec();
    };
}

TFrCadMva::~TFrCadMva() {
    // The global is cleared only when it points at this very window; destroying a second instance
    // leaves the pointer to the first one intact.
    if (FrCadMva == this) FrCadMva = nullptr;
}

void TFrCadMva::ConstroiPaginas() {
    using Acao = void (TFrCadMva::*)();
    struct Pagina {
        // The table holds addresses of the member pointers, not the widgets, because the widgets
        // do not exist yet when the table is built. The loop creates each one and stores it
        // through the address.
        QWidget** pagina;
        const char* nome;
        const char* titulo;
        ui::DBGrid** grade;
        const char* nomeGrade;
        QPushButton** retornar;
        const char* nomeRetornar;
        Acao aoRetornar;
        // Null means that the page gets no double click connection at all.
        Acao duploClique;
    };
    const Pagina paginas[] = {
        {&TabSheet2_1, "TabSheet2_1", "VIGÊNCIA DAS TABELAS DE MVA´s", &DBGrid1, "DBGrid1", &BitBtn1, "BitBtn1",
         &TFrCadMva::BitBtn1Click, &TFrCadMva::DBGrid1DblClick},
        {&TabSheet2_2, "TabSheet2_2", "GRUPOS DE MVA´s", &DBGrid2, "DBGrid2", &BitBtn4, "BitBtn4", &TFrCadMva::BitBtn4Click,
         &TFrCadMva::DBGrid2DblClick},
        {&TabSheet2_3, "TabSheet2_3", "SUBGRUPOS DE MVA´s", &DBGrid3, "DBGrid3", &BitBtn5, "BitBtn5",
         &TFrCadMva::BitBtn5Click, &TFrCadMva::DBGrid3DblClick},
        {&TabSheet2_4, "TabSheet2_4", "ÍTENS DE MVA´s", &DBGrid4, "DBGrid4", &BitBtn6, "BitBtn6", &TFrCadMva::BitBtn6Click,
         &TFrCadMva::DBGrid4DblClick},
        {&TabSheet2_5, "TabSheet2_5", "SUBITENS DE MVA´s", &DBGrid5, "DBGrid5", &BitBtn7, "BitBtn7",
         &TFrCadMva::BitBtn7Click, &TFrCadMva::DBGrid5DblClick},
        // A double click on a reuse set does nothing: adding goes through
        // its button.
        {&TabSheet2_6, "TabSheet2_6", "CADASTRO DE SUBÍTENS PADRÃO", &DBGrid6, "DBGrid6", &BitBtn8, "BitBtn8",
         &TFrCadMva::BitBtn8Click, nullptr},
    };
    int n = 0;
    for (const Pagina& p : paginas) {
        ++n;
        // The suffix keeps object names unique across the six pages, which repeat the same
        // controls: on the third page it is "2_3", so the add button becomes "BotaoAdiciona2_3"
        // and the code box "EditCodigo2_3".
        const QString sufixo = QStringLiteral("2_") + QString::number(n);
        QWidget* pg = new QWidget;
        *p.pagina = pg;
        pg->setObjectName(QLatin1String(p.nome));
        PageControlTab2->addPage(pg, QString::fromUtf8(p.titulo));
        auto* l = new QVBoxLayout(pg);
        l->addWidget(Titulo(pg, QString::fromUtf8(p.titulo)));

        auto* linha = new QHBoxLayout;
        *p.retornar = Botao(pg, p.nomeRetornar, QStringLiteral("&Retornar"));
        linha->addWidget(*p.retornar);
        // The member pointer is copied into a local so that the lambda captures it by value. The
        // table is a local of this method and is gone by the time a button is clicked, so
        // capturing the row by reference would dangle.
        const Acao aoRetornar = p.aoRetornar;
        AoClicar(this, *p.retornar, [this, aoRetornar] { (this->*aoRetornar)(); });
        for (const char* texto : {"&Adiciona", "Altera", "Exclui", "Ver"}) {
            QPushButton* b = Botao(pg, "", QString::fromUtf8(texto));
            b->setObjectName(QStringLiteral("Botao") + QString::fromUtf8(texto).remove(QLatin1Char('&')) + sufixo);
            SemAcao(b);
            BotoesCadastro << b;
            linha->addWidget(b);
        }
        l->addLayout(linha);

        *p.grade = Grade(pg, p.nomeGrade);
        l->addWidget(*p.grade, 1);
        if (p.duploClique) {
            const Acao duplo = p.duploClique;
            // The handler runs inside janela::Protege because the Abre methods raise when no row
            // is selected, and an exception must not travel through Qt's signal delivery.
            connect(*p.grade, &QAbstractItemView::doubleClicked, this,
                    [this, duplo] { janela::Protege([this, duplo] { (this->*duplo)(); }); });
        }

        // The edit group of the page, kept hidden: adding, altering and
        // deleting rows are not part of this window.
        auto* edita = new QGroupBox(QStringLiteral(" EDITA DADOS "), pg);
        edita->setObjectName(QStringLiteral("GroupBoxEdita") + sufixo);
        auto* form = new QFormLayout(edita);
        auto* codigo = new QLineEdit(edita);
        codigo->setObjectName(QStringLiteral("EditCodigo") + sufixo);
        codigo->setReadOnly(true);
        form->addRow(QStringLiteral("Código:"), codigo);
        // Only the validity page has dates and a description to edit; the other five edit groups
        // hold just the code box and the two buttons.
        if (n == 1) {
            EditDataInicio = new QLineEdit(edita);
            EditDataInicio->setObjectName(QStringLiteral("EditDataInicio"));
            EditDataInicio->setInputMask(QStringLiteral("99/99/0000;_"));
            EditDataFim = new QLineEdit(edita);
            EditDataFim->setObjectName(QStringLiteral("EditDataFim"));
            EditDataFim->setInputMask(QStringLiteral("99/99/0000;_"));
            EditDescricao = new QLineEdit(edita);
            EditDescricao->setObjectName(QStringLiteral("EditDescricao"));
            form->addRow(QStringLiteral("Data Início:"), EditDataInicio);
            form->addRow(QStringLiteral("Data Fim:"), EditDataFim);
            form->addRow(QStringLiteral("Descrição:"), EditDescricao);
        }
        auto* botoes = new QHBoxLayout;
        for (const char* texto : {"&Salva", "&Desiste"}) {
            QPushButton* b = Botao(edita, "", QString::fromUtf8(texto));
            b->setObjectName(QStringLiteral("Botao") + QString::fromUtf8(texto).remove(QLatin1Char('&')) + sufixo);
            SemAcao(b);
            botoes->addWidget(b);
        }
        form->addRow(botoes);
        l->addWidget(edita);
        edita->hide();
        GruposEdicao << edita;

        // Comparing with the members works while the loop is still running: the pages not yet
        // built are null and pg never is, so each branch is taken once, in the round that has just
        // stored its page.
        if (pg == TabSheet2_4) {
            Button25 = Botao(pg, "Button25", QStringLiteral("Subítens Padrão"));
            linha->addWidget(Button25);
            AoClicar(this, Button25, [this] { Button25Click(); });
        } else if (pg == TabSheet2_5) {
            Button26 = Botao(pg, "Button26", QStringLiteral("Adc.para Reuso"));
            Button27 = Botao(pg, "Button27", QStringLiteral("Importa do Reuso"));
            linha->addWidget(Button26);
            linha->addWidget(Button27);
            AoClicar(this, Button26, [this] { Button26Click(); });
            AoClicar(this, Button27, [this] { Button27Click(); });
        } else if (pg == TabSheet2_6) {
            Button28 = Botao(pg, "Button28", QStringLiteral("Adc.ai Ítem Atual"));
            linha->addWidget(Button28);
            AoClicar(this, Button28, [this] { Button28Click(); });
            GroupBoxItem = new QGroupBox(QStringLiteral(" DADOS DO ÍTEM SELECIONADO "), pg);
            GroupBoxItem->setObjectName(QStringLiteral("GroupBoxItem"));
            GroupBoxItem->setMinimumHeight(40);
            // Index 0 is the title, so the group lands between the title and the button row,
            // although both the row and the grid were added before it.
            l->insertWidget(1, GroupBoxItem);
        }
        // The stretch comes last so that the buttons added for pages four, five and six stay next
        // to the common ones instead of being pushed to the right edge.
        linha->addStretch(1);
    }
}

void TFrCadMva::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Replaces the title given in the constructor, and is repeated at each showing together with
    // the status panels, so that a window kept between uses shows the current texts.
    setWindowTitle(servico.TextoServico());
    MostraStatus(PainelServidor, PainelBanco);
}

void TFrCadMva::Mostra(QWidget* pagina) {
    // Both levels are set, because the inner page is visible only while TabSheet2 is the active
    // outer page.
    PageControl1->setActivePage(TabSheet2);
    PageControlTab2->setActivePage(pagina);
}

void TFrCadMva::LiberaGrades() {
    // Tests the pointer itself because this also runs while an exception is on its way out; with
    // no data module there is nothing to give back and the first error has to survive.
    if (!dmarquivos) return;
    for (ui::DBGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4, DBGrid5, DBGrid6}) dmarquivos->LiberaGrade(g);
}

// ================================================================= entries

TInfMva TFrCadMva::SelecionaMva() {
    try {
        AbreVigenciasMva(QString());
        // Mva is a member and outlives the call. Without this line a cancelled second call would
        // return the sub-item picked in the first one.
        Mva.Limpa();
        if (MostraModal() == QDialog::Accepted) {
            // The row is tested again because Accepted may also come from a replaced MostraModal.
            // The code must be read before LiberaGrades, which takes the query away from the grid.
            if (LinhaAtual(DBGrid5)) Mva = Dm().Aud_PegaDadosMva_2(Campo(DBGrid5, "CODIGO"));
        }
    } catch (...) {
        LiberaGrades();
        throw;
    }
    // The reuse page's query goes back too: the window may have been left
    // on that page.
    LiberaGrades();
    return Mva;
}

// ========================================================== page operations

void TFrCadMva::AbreVigenciasMva(const QString& ordem) {
    // This is the top level and needs no parent row, which is why SelecionaMva can start with it.
    Carrega(DBGrid1, 350, [&] { return Dm().CsVigenciaMva(ordem); });
    Mostra(TabSheet2_1);
}

void TFrCadMva::AbreGruposMva(const QString&) {
    // The parent code is read before anything is loaded, so a missing selection raises with
    // DBGrid2 and the visible page unchanged. The three methods that follow keep the same order
    // for their own grids.
    const QString codigo = CodigoDaLinha(DBGrid1);
    Carrega(DBGrid2, 500, [&] { return Dm().CsGruposMva(codigo, QString()); });
    Mostra(TabSheet2_2);
}

void TFrCadMva::AbreSubgruposMva(const QString& ordem) {
    const QString codigo = CodigoDaLinha(DBGrid2);
    Carrega(DBGrid3, 800, [&] { return Dm().CsSubgruposMva(codigo, ordem); });
    Mostra(TabSheet2_3);
}

void TFrCadMva::AbreItensMva(const QString& ordem) {
    const QString codigo = CodigoDaLinha(DBGrid3);
    Carrega(DBGrid4, 500, [&] { return Dm().CsItensMva(codigo, ordem); });
    Mostra(TabSheet2_4);
}

void TFrCadMva::AbreSubitensMva(const QString& ordem) {
    const QString codigo = CodigoDaLinha(DBGrid4);
    Carrega(DBGrid5, 500, [&] { return Dm().CsSubitensMva(codigo, ordem); });
    Mostra(TabSheet2_5);
}

void TFrCadMva::AbreConjuntosReusoMva(const QString& ordem) {
    // The list of sets does not depend on an item: it loads without a current row in DBGrid4, and
    // Button28Click checks for the item only when a set is to be added.
    Carrega(DBGrid6, 200, [&] { return Dm().CsCadReusoConjMva(ordem); });
    Mostra(TabSheet2_6);
}

// ================================================================= handlers

void TFrCadMva::BitBtn1Click() {
    // Ends the dialog with Rejected, so SelecionaMva skips reading a row and returns the record it
    // emptied.
    Dm().LiberaGrade(DBGrid1);
    reject();
}

void TFrCadMva::BitBtn4Click() {
    // Only the grid being left is released. DBGrid1 keeps its query and its current row, so the
    // upper page reappears as it was. The other return buttons follow the same pattern one level
    // further down.
    Dm().LiberaGrade(DBGrid2);
    Mostra(TabSheet2_1);
}

void TFrCadMva::BitBtn5Click() {
    Dm().LiberaGrade(DBGrid3);
    Mostra(TabSheet2_2);
}

void TFrCadMva::BitBtn6Click() {
    Dm().LiberaGrade(DBGrid4);
    Mostra(TabSheet2_3);
}

void TFrCadMva::BitBtn7Click() {
    Dm().LiberaGrade(DBGrid5);
    Mostra(TabSheet2_4);
}

void TFrCadMva::BitBtn8Click() {
    Dm().LiberaGrade(DBGrid6);
    // Leads to the items page also when the sets were opened from the sub-items page. A double
    // click on the item there loads its sub-items again, including those just added.
    Mostra(TabSheet2_4);
}

void TFrCadMva::DBGrid1DblClick() { AbreGruposMva(QString()); }
void TFrCadMva::DBGrid2DblClick() { AbreSubgruposMva(QString()); }
void TFrCadMva::DBGrid3DblClick() { AbreItensMva(QString()); }
void TFrCadMva::DBGrid4DblClick() { AbreSubitensMva(QString()); }

void TFrCadMva::DBGrid5DblClick() {
    // A double click with no current row leaves the window open instead of accepting an empty
    // choice.
    if (LinhaAtual(DBGrid5)) accept();
}

void TFrCadMva::Button25Click() { AbreConjuntosReusoMva(QString()); }
void TFrCadMva::Button27Click() { AbreConjuntosReusoMva(QString()); }

void TFrCadMva::Button26Click() {
    // The data set is taken only when there is a current row, so one null test covers both an
    // unopened and an empty grid.
    fb::Query* q = LinhaAtual(DBGrid5) ? DBGrid5->DataSet() : nullptr;
    if (!q) {
        ui::ShowMessage(QStringLiteral("nenhum subítem nesta página: nenhum conjunto de reuso gravado"));
        return;
    }
    // The first three sub-items by key stand for 4 %, 7 % and 12 %; a
    // missing one leaves its rate empty.
    std::array<QString, 3> mva;
    QStringList linhas;
    // The reading starts at the first row whatever row the user had selected, because the position
    // of a sub-item decides its rate. The item code comes from that row's CODITEM, not from
    // DBGrid4.
    q->First();
    const QString item = q->FieldByName(QStringLiteral("CODITEM")).AsString();
    for (size_t i = 0; i < kTaxas.size(); ++i) {
        if (i > 0) {
            // Advances before reading in every round but the first. With two sub-items, rounds 0
            // and 1 fill 4 % and 7 %, round 2 reaches the end and breaks, and mva[2] stays an
            // empty string.
            q->Next();
            if (q->Eof()) break;
        }
        mva[i] = q->FieldByName(QStringLiteral("MVA")).AsString();
        linhas << QString::fromUtf8(kTaxas[i].rotulo) + QStringLiteral(": subítem ") +
                      q->FieldByName(QStringLiteral("CODIGO")).AsString() + QStringLiteral(" - ") +
                      q->FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed() + QStringLiteral(" - MVA ") + mva[i];
    }
    // Continues from the number of lines already written, so the confirmation names all three
    // rates. With two sub-items found it starts at 2 and adds only the 12 % line.
    for (qsizetype i = linhas.size(); i < qsizetype(kTaxas.size()); ++i)
        linhas << QString::fromUtf8(kTaxas[size_t(i)].rotulo) + QStringLiteral(": nenhum subítem (fica vazio)");
    if (!Rotinasgerais::Pergunta(QStringLiteral("grava como conjunto de reuso do ítem ") + item + QStringLiteral(":\n") +
                                 linhas.join(QLatin1Char('\n')) + QStringLiteral("\n\nconfirma")))
        return;
    Tdmarquivos& dm = Dm();
    // The key is requested after the confirmation, so declining does not use one up.
    const QString chave = QString::number(dm.PegaGenProcedure(AUD_106MVA_CONJUNTO));
    const QString virgula = QStringLiteral(", ");
    Lista1.clear();
    // The values follow the column list by position: the new key, the item, then the three rates
    // in the order of kTaxas.
    Lista1 << QStringLiteral("INSERT INTO ") + AUD_106MVA_CONJUNTO
           << QStringLiteral("( CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, COM_12_PERC )") << QStringLiteral("VALUES ( ")
           << TrataNumeroFirebird(chave) + virgula << TrataNumeroFirebird(item) + virgula
           << TrataNumeroFirebird(mva[0]) + virgula << TrataNumeroFirebird(mva[1]) + virgula
           << TrataNumeroFirebird(mva[2]) << QStringLiteral(")");
    dm.EnviaComandoDb(Lista1);
    ui::ShowMessage(QStringLiteral("gravado"));
}

void TFrCadMva::Button28Click() {
    // The set and the item are both checked before the question, so the user is not asked to
    // confirm something that cannot be carried out.
    fb::Query* conjunto = LinhaAtual(DBGrid6);
    if (!conjunto) throw Rotinasgerais::Erro(QStringLiteral("nenhum conjunto de reuso selecionado"));
    if (!LinhaAtual(DBGrid4))
        throw Rotinasgerais::Erro(QStringLiteral("nenhum ítem atual: abra os ÍTENS DE MVA´s e selecione o ítem"));
    if (!Rotinasgerais::Pergunta(QStringLiteral("adiciona o registro abaixo selecionado aos SUB-ITENS do ítem atual")))
        return;
    Tdmarquivos& dm = Dm();
    // Raises when the item's CODIGO is null, a case the row test above lets through.
    const QString item = CodigoDaLinha(DBGrid4);

    // Sub-items the item already holds under the names of these rates.
    QStringList existentes;
    {
        ui::DataSource* ds = dm.CsSubitensMva(item, QString());
        // The surrounding block limits the life of this guard: it ends before the second question
        // is asked and before the insert unit starts.
        const consulta::ParEmprestado devolve(ds);
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next()) {
            // The match is on the whole trimmed text, ignoring case: "com credito de 4% " counts
            // as the 4 % sub-item, while a longer description that merely contains those words
            // does not.
            const QString d = q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
            for (const Taxa& t : kTaxas)
                if (d.compare(QLatin1String(t.descricao), Qt::CaseInsensitive) == 0)
                    existentes << q.FieldByName(QStringLiteral("CODIGO")).AsString() + QStringLiteral(" - ") + d;
        }
    }
    if (!existentes.isEmpty() &&
        !Rotinasgerais::Pergunta(QStringLiteral("o ítem ") + item +
                                 QStringLiteral(" já tem subítens com crédito de 4%, 7% ou 12%:\n") +
                                 existentes.join(QLatin1Char('\n')) +
                                 QStringLiteral("\n\nadiciona outros três subítens mesmo assim")))
        return;

    // The annex item and the rates are copied into strings before the unit begins, so the inserts
    // no longer depend on the query behind DBGrid6. All three sub-items receive the same annex
    // item.
    const QString anexo = conjunto->FieldByName(QStringLiteral("ITEM_ANEXO1")).AsString();
    std::array<QString, 3> mva;
    for (size_t i = 0; i < kTaxas.size(); ++i) mva[i] = conjunto->FieldByName(QLatin1String(kTaxas[i].campo)).AsString();

    // The three sub-items are written together or not at all.
    dm.Unidade([&] {
        for (size_t i = 0; i < kTaxas.size(); ++i) {
            // Both lists are members shared by the rounds and with Button26Click; without clearing
            // them the second INSERT would still carry the lines of the first.
            Lista1.clear();
            Lista2.clear();
            const QString chave = QString::number(dm.PegaGenProcedure(AUD_103MVA_SUBITENS));
            Lista1 << QStringLiteral("INSERT INTO ") + AUD_103MVA_SUBITENS << QStringLiteral("(") << QStringLiteral("CODIGO,")
                   << QStringLiteral("CODITEM,") << QStringLiteral("DESCRICAO,") << QStringLiteral("MVA,")
                   << QStringLiteral("ITEM_ANEXO1") << QStringLiteral(")");
            Lista2 << QStringLiteral("VALUES (") << TrataNumeroFirebird(chave) + QLatin1Char(',')
                   << TrataNumeroFirebird(item) + QLatin1Char(',')
                   << TrataStringFirebird(QLatin1String(kTaxas[i].descricao)) + QLatin1Char(',')
                   << TrataNumeroFirebird(mva[i]) + QLatin1Char(',') << TrataStringFirebird(anexo) << QStringLiteral(")");
            // Lista1 holds the head and the columns, so the values have to be appended after it to
            // form one statement. The error report below shows that same complete list.
            Lista1 << Lista2;
            try {
                dm.ComandoNaUnidade(Lista1);
            } catch (const std::exception& e) {
                const QString texto = QStringLiteral("ERRO ROTINA TFrCadMva::Button28Click: nenhum subítem adicionado\n") +
                                      consulta::TextoDoErro(e);
                TFrMensBrevanton2::Relata(texto, Lista1);
                // The error has to leave the lambda for the unit to fail as a whole; swallowing it
                // here would let the next round go on. It also skips the success message after the
                // unit.
                throw Rotinasgerais::Erro(texto);
            }
        }
    });
    ui::ShowMessage(QStringLiteral("sub ítens adicionados"));
}
