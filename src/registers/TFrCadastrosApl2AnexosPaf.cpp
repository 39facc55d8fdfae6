// The catalogue of the annexes of a PAF in the second application register
// window: groups, the subgroups of a group and the items of a subgroup, three
// levels of one page, each a register page. A level below takes its parent
// from the current row of the level above (preset read-only on an
// inclusion, written back as it was on an alteration) and lists only that
// parent's rows; a double-click goes down a level, "&Retorna" up.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "records/Geralbrevanton.h"
#include "queries/TFrConsultaApl.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QVBoxLayout>

using namespace cadastrosapl2;

namespace {

// One level of the tree.
struct NivelPaf {
    // These are pointers to members of the window, not to widgets, so the table can be written
    // before a page exists. MontaPaginasAnexosPaf fills the members through them while it builds a
    // level.
    CadastroPagina* TFrCadastrosApl2::*pagina;
    ui::DBGrid* TFrCadastrosApl2::*grade;
    QWidget* TFrCadastrosApl2::*folha;
    const char* nomeFolha;
    const char* titulo;
    const char* tabela;
    QList<Coluna> colunas;
    const char* colunaPai;  // nullptr: the groups
    const char* controles;  // grid, Retorna, Adiciona, Altera, Exclui, Ver, panel, Ok, Desiste
    // Split at single blanks, so a double blank would yield an empty name. After the key the names
    // follow the order of colunas: four columns and five names for the groups, five and six for
    // the subgroups, seven and eight for the items. A new column needs its edit name at the
    // matching place.
    const char* edits;      // the key edit, then the column edits
    const char* editaDados;
    const char* salva;
    // Takes the key of a row. The page receives it for both of its exclusion hooks, so the two
    // apply the same rule.
    int (Tdmarquivosapl::*guarda)(const QString&);
};

// The order runs from the top level down and carries meaning: the builder takes the page of the
// previous entry as the parent and picks the list operation by the same position. Moving an entry
// would hang a level under the wrong parent.
QList<NivelPaf> Niveis() {
    using T = TFrCadastrosApl2;
    // Shared by the three levels as their last column, which is why an EditControle name closes
    // each list of edits.
    const Coluna controle = Col("CONTROLE", "CONTROLE:", Literal::Inteiro, true);
    return {
        {&T::PaginaAnexoPafGr, &T::DBGrid9, &T::TabSheet6_1, "TabSheet6_1", "GRUPOS DE ANEXOS", "AA_030ANEXOS_GR",
         {Col("N_ORDEM", "NUMERO DE ORDEM:", Literal::Inteiro), Col("TITULO", "TÍTULO:", Literal::Texto),
          Col("DESCRICAO", "DESCRIÇÃO:", Literal::Texto), controle},
         nullptr, "DBGrid9 BitBtn27 Button18 Button19 Button20 Button21 GroupBoxAnexoPafGr BitBtn28 BitBtn29",
         "EditCodAnexoGr EditOrdemAnexoGr EditTituloAnexoGr EditDescrAnexoGr EditControleAnexoGr",
         "EditaDados_OpAnexoPafGr", "BitBtn28", &Tdmarquivosapl::MotivoNaoExcluirAnexoPafGr},
        {&T::PaginaAnexoPafSubGr, &T::DBGrid10, &T::TabSheet6_2, "TabSheet6_2", "SUB-GRUPOS DE ANEXOS",
         "AA_031ANEXOS_SUBGR",
         {Col("COD_GR", "CÓDIGO GRUPO:", Literal::Inteiro, true), Col("N_ORDEM", "NÚMERO DE ORDEM:", Literal::Inteiro),
          Col("TITULO", "TÍTULO:", Literal::Texto), Col("DESCRICAO", "DESCRIÇÃO:", Literal::Texto), controle},
         "COD_GR", "DBGrid10 BitBtn13 Button17 Button23 Button24 Button25 GroupBoxAnexoPafSubGr BitBtn14 BitBtn30",
         "EditCodAnexoSubGr EditGrAnexoSubGr EditOrdemAnexoSubGr EditTituloAnexoSubGr EditDescrAnexoSubGr "
         "EditControleAnexoSubGr",
         "EditaDados_OpAnexoPafSubGr", "BitBtn14", &Tdmarquivosapl::MotivoNaoExcluirAnexoPafSubGr},
        {&T::PaginaAnexoPafItem, &T::DBGrid11, &T::TabSheet6_3, "TabSheet6_3", "ÍTENS DE ANEXOS", "AA_032ANEXOS_ITENS",
         {Col("COD_SUBGR", "CÓDIGO SUB-GRUPO:", Literal::Inteiro, true),
          Col("N_ORDEM", "NÚMERO DE ORDEM:", Literal::Inteiro), Col("TIPO", "TIPO:", Literal::Inteiro),
          Col("TITULO", "TÍTULO:", Literal::Texto), Col("DESCRICAO", "DESCRIÇÃO:", Literal::Texto),
          Col("NOME_QREP", "NOME DO QREPORT", Literal::Texto), controle},
         "COD_SUBGR", "DBGrid11 BitBtn31 Button27 Button28 Button29 Button30 GroupBoxAnexoPafItem BitBtn32 BitBtn33",
         "EditCodAnexoItem EditSubGrAnexoItem EditOrdemAnexoItem EditTipoAnexoItem EditTituloAnexoItem "
         "EditDescrAnexoItem EditQrepAnexoItem EditControleAnexoItem",
         "EditaDados_OpAnexoPafItem", "BitBtn32", &Tdmarquivosapl::MotivoNaoExcluirAnexoPafItem},
    };
}

// Read in step with Niveis(): position 0 serves AA_030ANEXOS_GR, 1 serves AA_031ANEXOS_SUBGR and 2
// serves AA_032ANEXOS_ITENS. A level added there needs its entry here, or the index would run past
// the end of the array.
const char* const kListasPaf[] = {"MostraAnexosPafGr", "MostraAnexosPafSubGr", "MostraAnexosPafItens"};

}  // namespace

// Builds the three levels in one pass over Niveis(), then wires what differs between them. The
// wiring has to follow the loop, since it dereferences the page members that the loop fills.
void TFrCadastrosApl2::MontaPaginasAnexosPaf() {
    TabSheet6 = NovaPagina(QStringLiteral("TabSheet6"));
    auto* l = qobject_cast<QVBoxLayout*>(TabSheet6->layout());
    l->addWidget(Titulo(TabSheet6, QStringLiteral("CADASTROS DE ANEXOS DO PAF")));
    PageControlTab6 = new ui::PageControl(TabSheet6);
    PageControlTab6->setObjectName(QStringLiteral("PageControlTab6"));
    l->addWidget(PageControlTab6, 1);

    CadastroPagina* acima = nullptr;
    int nivel = 0;
    for (const NivelPaf& n : Niveis()) {
        auto* folha = new QWidget;
        folha->setObjectName(QLatin1String(n.nomeFolha));
        // The layout installs itself on folha. Without it the later folha->layout() would return
        // null and the page could not be added.
        new QVBoxLayout(folha);
        PageControlTab6->addPage(folha, QLatin1String(n.nomeFolha));
        this->*n.folha = folha;

        Definicao d = Registro(n.titulo, n.tabela, n.colunas, "N_ORDEM");
        d.rotuloOk = QStringLiteral("&Ok");
        d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                            QStringLiteral("Volta")};
        NomesDosControles(d, n.nomeFolha, n.controles);
        TextosDeErro(d, n.editaDados, n.salva);
        if (n.colunaPai) d.colunaPai = QLatin1String(n.colunaPai);
        const QString lista = QLatin1String(kListasPaf[nivel++]);
        // The query is obtained anew at each call, with the order asked for then. The operation's
        // name is captured by value because the local string ends with this pass of the loop.
        d.consulta = [this, lista](const QString& ordem) { return ConsultaDaLista(lista, ordem); };
        auto* p = new CadastroPagina(d, folha);
        folha->layout()->addWidget(p);
        NomeiaEdits(p, QString::fromLatin1(n.edits).split(QLatin1Char(' ')));
        // Null for the groups, the groups page for the subgroups and the subgroups page for the
        // items. acima moves on at the end of the pass, after the page has taken its own parent.
        p->Pai = acima;
        // Copied out of n because the list returned by Niveis() is destroyed after the loop, while
        // the lambdas below stay with the page and are called later.
        const auto guarda = n.guarda;
        p->MotivoNaoExcluirAoAbrir = [guarda](const QString& c) { return (Modulo().*guarda)(c); };
        p->MotivoNaoExcluir = [guarda](const QString& c) { return (Modulo().*guarda)(c); };
        this->*n.pagina = p;
        this->*n.grade = p->Grade;
        acima = p;
    }

    // "&Adiciona" of a level below needs its parent's row.
    const struct {
        CadastroPagina* pagina;
        void (TFrCadastrosApl2::*adiciona)();
    } adicoes[] = {{PaginaAnexoPafSubGr, &TFrCadastrosApl2::Button17Click},
                   {PaginaAnexoPafItem, &TFrCadastrosApl2::Button27Click}};
    for (const auto& a : adicoes) {
        // The null slot removes whatever connections lead from this button's click to the page
        // itself. If one stayed, a click would start the page's own inclusion as well, and the
        // check for a parent row made by the window's handler would be bypassed.
        disconnect(a.pagina->BotaoAdiciona, &QPushButton::clicked, a.pagina, nullptr);
        const auto adiciona = a.adiciona;
        connect(a.pagina->BotaoAdiciona, &QPushButton::clicked, this,
                [this, adiciona] { registros::ExecutaTratando([this, adiciona] { (this->*adiciona)(); }); });
    }
    // Going down by a double-click, up by "&Retorna".
    connect(PaginaAnexoPafGr, &CadastroPagina::escolhe, this, [this] {
        registros::ExecutaTratando([this] { DBGrid9DblClick(); });
    });
    connect(PaginaAnexoPafSubGr, &CadastroPagina::escolhe, this, [this] {
        registros::ExecutaTratando([this] { DBGrid10DblClick(); });
    });
    connect(PaginaAnexoPafSubGr, &CadastroPagina::retorna, this, [this] { BitBtn13Click(); });
    connect(PaginaAnexoPafItem, &CadastroPagina::retorna, this, [this] { BitBtn31Click(); });

    // The group page's further buttons.
    QHBoxLayout* barra = PaginaAnexoPafGr->BarraBotoes;
    Button22 = Botao(PaginaAnexoPafGr, "Button22", QStringLiteral("Consulta"));
    Button32 = Botao(PaginaAnexoPafGr, "Button32", QStringLiteral("Exporta Planilha"));
    Button33 = Botao(PaginaAnexoPafGr, "Button33", QStringLiteral("IMPORTA Planilha"));
    // Inserting at count() - 1 puts a button just before the last item of the bar, which therefore
    // stays last. With six items the three buttons land at positions 5, 6 and 7, in the order
    // written here.
    for (QPushButton* b : {Button22, Button32, Button33}) barra->insertWidget(barra->count() - 1, b);
    connect(Button22, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button22Click(); }); });
    connect(Button32, &QPushButton::clicked, this, [this] { Button32Click(); });
    connect(Button33, &QPushButton::clicked, this, [this] { Button33Click(); });
    // The "Consulta" of the lower levels has no action.
    for (CadastroPagina* p : {PaginaAnexoPafSubGr, PaginaAnexoPafItem}) {
        QPushButton* b = SemAcao(p, p == PaginaAnexoPafSubGr ? "Button26" : "Button31", QStringLiteral("Consulta"));
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
    }
}

// ------------------------------------------------------------- groups

void TFrCadastrosApl2::Button18Click() { PaginaAnexoPafGr->Operacao(1); }
// Operacao takes the operation as a number, in the order of the buttons in the level's controles:
// 1 Adiciona, 2 Altera, 3 Exclui, 4 Ver. The subgroup and item handlers use the same numbers.
void TFrCadastrosApl2::Button19Click() { PaginaAnexoPafGr->Operacao(2); }
void TFrCadastrosApl2::Button20Click() { PaginaAnexoPafGr->Operacao(3); }
void TFrCadastrosApl2::Button21Click() { PaginaAnexoPafGr->Operacao(4); }
void TFrCadastrosApl2::BitBtn28Click() { PaginaAnexoPafGr->Salva(); }
void TFrCadastrosApl2::BitBtn29Click() { PaginaAnexoPafGr->Desiste(); }
// The groups have no level above them, so this handler closes the whole window with result code 2
// instead of switching to another sheet.
void TFrCadastrosApl2::BitBtn27Click() { done(2); }
void TFrCadastrosApl2::EditaDados_OpAnexoPafGr() { PaginaAnexoPafGr->EditaDados(); }

void TFrCadastrosApl2::DBGrid9DblClick() {
    // An empty grid has no current row to serve as the parent, so the double-click is ignored
    // without a message and the subgroup sheet is not opened.
    if (PaginaAnexoPafGr->GradeVazia()) return;
    MostraAnexosPafSubGr(QString());
}

void TFrCadastrosApl2::Button22Click() { FrConsultaAplJanela().SelecionaAnexoPaf(); }
void TFrCadastrosApl2::Button32Click() { Geralbrevanton::RotinaEmElaboracao(); }
void TFrCadastrosApl2::Button33Click() { Geralbrevanton::RotinaEmElaboracao(); }

// ---------------------------------------------------------- subgroups

void TFrCadastrosApl2::Button17Click() {
    // The new subgroup takes its COD_GR from the current group. With no group the inclusion stops
    // here with a message, before the page enters its editing state.
    if (PaginaAnexoPafGr->GradeVazia()) {
        ui::dialogs().Message(QStringLiteral("nenhum grupo de anexos selecionado: escolha o grupo do sub-grupo"));
        return;
    }
    PaginaAnexoPafSubGr->Operacao(1);
}
void TFrCadastrosApl2::Button23Click() { PaginaAnexoPafSubGr->Operacao(2); }
void TFrCadastrosApl2::Button24Click() { PaginaAnexoPafSubGr->Operacao(3); }
void TFrCadastrosApl2::Button25Click() { PaginaAnexoPafSubGr->Operacao(4); }
void TFrCadastrosApl2::BitBtn14Click() { PaginaAnexoPafSubGr->Salva(); }
void TFrCadastrosApl2::BitBtn30Click() { PaginaAnexoPafSubGr->Desiste(); }
void TFrCadastrosApl2::EditaDados_OpAnexoPafSubGr() { PaginaAnexoPafSubGr->EditaDados(); }

void TFrCadastrosApl2::BitBtn13Click() {
    // The subgroup page is released while its sheet is still the active one, then the groups come
    // back. Nothing here reloads the groups.
    PaginaAnexoPafSubGr->Libera();
    PageControlTab6->setActivePage(TabSheet6_1);
}

void TFrCadastrosApl2::DBGrid10DblClick() {
    if (PaginaAnexoPafSubGr->GradeVazia()) return;
    MostraAnexosPafItens(QString());
}

// --------------------------------------------------------------- items

void TFrCadastrosApl2::Button27Click() {
    // The same check one level lower: an item needs a current subgroup for its COD_SUBGR. Altera,
    // Exclui and Ver go straight to the page, as they work on a row that already has its parent.
    if (PaginaAnexoPafSubGr->GradeVazia()) {
        ui::dialogs().Message(QStringLiteral("nenhum sub-grupo de anexos selecionado: escolha o sub-grupo do ítem"));
        return;
    }
    PaginaAnexoPafItem->Operacao(1);
}
void TFrCadastrosApl2::Button28Click() { PaginaAnexoPafItem->Operacao(2); }
void TFrCadastrosApl2::Button29Click() { PaginaAnexoPafItem->Operacao(3); }
void TFrCadastrosApl2::Button30Click() { PaginaAnexoPafItem->Operacao(4); }
void TFrCadastrosApl2::BitBtn32Click() { PaginaAnexoPafItem->Salva(); }
void TFrCadastrosApl2::BitBtn33Click() { PaginaAnexoPafItem->Desiste(); }
void TFrCadastrosApl2::EditaDados_OpAnexoPafItem() { PaginaAnexoPafItem->EditaDados(); }

void TFrCadastrosApl2::BitBtn31Click() {
    // Goes up one level, to the subgroups and not to the groups, so leaving the items for the
    // groups takes two returns.
    PaginaAnexoPafItem->Libera();
    PageControlTab6->setActivePage(TabSheet6_2);
}
