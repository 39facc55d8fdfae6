// Tab 8 of the audit register window, pages 8_4 to 8_6: what hangs below
// the products of the sub-subgroup current on page 8_3. Page 8_4 lists the
// products, puts products in and takes them out, and sets their rate, MVA
// code or base reduction by the option of ComboBox1; page 8_5 sets the same
// values on their taxation rows; page 8_6 marks their entry items not to be
// anticipated, or takes the mark away.
//
// Every assignment is a row of a table (box, column, table, questions) run
// by one routine per page. Rules kept here: the typed values pass the strict
// amount check ("17,5" is 17.5, "17.5" is refused) and an MVA code must name
// a company MVA sub-item, each refused naming the box before any question;
// an operation writes in one unit of work, the listed keys in blocks of the
// chunked key-list routine, so that a failure leaves every row as it was;
// "Operação Concluída" is shown only when something was written.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "records/Aberturas.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "registers/TFrCadProdComum.h"
#include "fb/Query.h"
#include "mva/TFrConsultas4.h"
#include "records/TInfMva.h"
#include "records/TInfProduto.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using registros::CadastroPagina;
using registros::ErroCadastro;

namespace {

// Every query and write here goes through this accessor, so a data module that has not been
// created ends in an ErroCadastro with a readable message instead of a null dereference. The
// caller gets a reference to the shared module and does not own it.
Tdmarquivos& ModuloProdutos() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

const QString kSemSelecao = QStringLiteral("selecione uma ou mais linhas abaixo ({CTRL]+Clique para mais de uma linha");
const QString kNadaAlterar = QStringLiteral("nenhum registro foi detectado para ser alterado");
const QString kConcluida = QStringLiteral("Operação Concluída");

// What an assignment writes: a rate (not negative), a percentage of base
// reduction (0 to 100) or an MVA code naming a company MVA sub-item; an
// empty box writes NULL. The literal of the checked value.
enum class Valor { Aliquota, Mva, Reducao };

// Turns a typed box into text that can be put straight into a SET clause. The type picks the
// accepted range, and campo is the box name used in a refusal. Since the commands are built by
// concatenation, callers must use this result and not the raw text of the box.
QString ValorSql(Valor tipo, const QString& campo, const QString& texto) {
    using cadprod::Faixa;
    const Faixa faixa = tipo == Valor::Aliquota ? Faixa::NaoNegativo
                                                : (tipo == Valor::Reducao ? Faixa::Percentual : Faixa::Codigo);
    const QString literal = cadprod::NumeroSql(campo, texto, faixa);
    // NULL has to leave here: an empty MVA box is a valid request to clear the code, while the
    // lookup below would search for CODIGO = NULL, which matches no row in SQL, and refuse it.
    if (tipo != Valor::Mva || literal == QLatin1String("NULL")) return literal;
    const bool existe = ModuloProdutos().Existe(
        consulta::OperacaoM(QStringLiteral("erro rotina TFrCadastros::ValorSql:")), [&literal](QStringList& l) {
            l << QStringLiteral("SELECT CODIGO FROM AUD_103MVA_SUBITENS") << QStringLiteral("WHERE CODIGO = ") + literal;
        });
    if (!existe)
        throw ErroCadastro(QStringLiteral("código de MVA ") + Rotinasgerais::Trim(texto) +
                           QStringLiteral(" não é subitem de MVA da empresa"));
    return literal;
}

// Runs the command over the keys (in place of MarcaChaves), all in one unit
// of work; returns the rows written.
int AplicaNasChaves(const QString& comando, const QStringList& chaves) {
    Tdmarquivos& dm = ModuloProdutos();
    int linhas = 0;
    // The block routine gets the module's own ibsql() inside the unit, so the blocks of a long key
    // list belong to the same unit of work. Running it outside would let earlier blocks stay
    // written when a later one fails.
    dm.Unidade([&] { linhas = Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, chaves); });
    return linhas;
}

// For commands that choose their rows by a condition and so need no key list. The text is cut at
// each newline into the list of lines the module takes, so callers separate the clauses with "\n".
// Returns the count reported by the module.
int AplicaComando(const QString& comando) {
    Tdmarquivos& dm = ModuloProdutos();
    int linhas = 0;
    dm.Unidade([&] { linhas = dm.ComandoNaUnidade(comando.split(QLatin1Char('\n'))); });
    return linhas;
}

// Keys of the rows chosen in the grid. Without a data source or data set the list stays empty,
// which the callers treat as nothing selected.
QStringList Selecionados(ui::DBGrid* g) {
    QStringList chaves;
    if (g->dataSource() && g->DataSet()) Rotinasfirebird::MontaFiltroLinhasGrid(g, QStringLiteral("CODIGO"), chaves);
    return chaves;
}

// Every listed CODIGO, from the first row to the last.
QStringList Todos(fb::Query* q) {
    // Walks the query itself and leaves its cursor past the last row, so it suits a caller that
    // reopens the page afterwards, as AtribuiNaGrade does.
    QStringList chaves;
    for (q->First(); !q->Eof(); q->Next()) chaves << std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
    return chaves;
}

// True when there is no row that could be written: no data set, a closed or empty query, or a
// first row whose CODIGO is null and so gives no key for a WHERE. On an open query with rows it
// also moves the cursor to the first row, so read anything needed from the current row before
// calling it.
bool Vazia(ui::DBGrid* g) {
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return true;
    q->First();
    return std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).IsNull();
}

// Builds "code - description" from the grid's current row. With no open query or no rows it
// returns an empty string, so the header label goes blank and no field is read.
QString Cabecalho(ui::DBGrid* g) {
    const fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return Rotinasgerais::IntComZeros(q->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 6) + QStringLiteral(" - ") +
           q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

// The three assignments of page 8_4.
struct AtribuicaoProduto {
    // Selects the range check in ValorSql; it has to agree with the column named next to it,
    // because nothing else ties the two together.
    Valor tipo;
    const char* coluna;
    const char* campo;         // how a refusal names the box
    const char* selecionados;  // item 1, followed by the codes
    const char* todos;         // item 2
    const char* semValor;      // item 3
    const char* tributacao;    // item 4 (nullptr: not built for this value)
};

// The position in this table is the argument of AtribuiProdutos: 0 is the rate, 1 the MVA code, 2
// the base reduction. The same numbers choose between Edit17, Edit18 and Edit19 there, so a
// reordering must be made in both places and in the buttons.
const AtribuicaoProduto kAtribProduto[] = {
    {Valor::Aliquota, "ALIQUOTA", "alíquota", "atribui alíquota aos produtos ", "atribui alíquota a todos os produtos abaixo",
     "atribui alíquota a todos os produtos abaixo QUE NÃO TÊM alíquota atribuida",
     "atribui alíquota à tributação de todos os produtos abaixo (todas as vigências)"},
    {Valor::Mva, "COD_MVA", "codigo MVA", "atribui codigo MVA aos produtos ",
     "atribui codigo de MVA a todos os produtos abaixo",
     "atribui codigo de MVA a todos os produtos abaixo QUE NÃO TÊM codigo de MVA atribuido", nullptr},
    {Valor::Reducao, "RED_BC", "redução de BC", "atribui percentual REDUÇÃO BC aos produtos ",
     "atribui percentual REDUÇÃO BC a todos os produtos abaixo",
     "atribui percentual REDUÇÃO BC a todos os produtos abaixo QUE NÃO TÊM redução atribuida", nullptr},
};

}  // namespace

// Adds the controls to pages that already exist. The pages must have a QVBoxLayout, since the cast
// result is used without a test, and DBGrid37, DBGrid78 and DBGrid79 must have been created. The
// boxes and labels set here are read later by the click routines, so this has to run before any of
// them.
void TFrCadastros::MontaExtrasProdutosGrupo() {
    const auto botao = [this](QWidget* pai, const char* nome, const QString& rotulo, std::function<void()> acao) {
        auto* b = new QPushButton(rotulo, pai);
        b->setObjectName(QString::fromLatin1(nome));
        // Keeps Enter, typed in one of the edit boxes of a dialog, from pressing an assignment
        // button that was never clicked.
        b->setAutoDefault(false);
        // Clicks run through ExecutaTratando, which is where the ErroCadastro thrown by the
        // routines below arrives. An empty action, passed as {}, connects nothing and gives a
        // disabled button, as page 8_6 uses for its assignments.
        if (acao) connect(b, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        else b->setEnabled(false);
        return b;
    };
    const auto rotulos = [](CadastroPagina* p, const QString& titulo, QLabel** r, const QStringList& nomes) {
        auto* caixa = new QGroupBox(titulo, p);
        auto* lc = new QVBoxLayout(caixa);
        // Exactly three labels: r must point to an array of three and nomes must hold three names.
        // MostraAbaixoDoSubSubGrupo fills the same three positions.
        for (int i = 0; i < 3; ++i) {
            r[i] = new QLabel(caixa);
            r[i]->setObjectName(nomes[i]);
            lc->addWidget(r[i]);
        }
        // Position 1 here and position 2 in linhaDe work together: call this first and the row of
        // boxes lands right under the header. In the opposite order this insertion would push the
        // row down, leaving another item between them.
        qobject_cast<QVBoxLayout*>(p->layout())->insertWidget(1, caixa);
    };
    // A box with its caption, its value and its buttons.
    const auto caixa = [&](CadastroPagina* p, QHBoxLayout* linha, const QString& titulo, QLineEdit*& edit,
                           const char* nome, const char* inicial, QList<QPushButton*> botoes) {
        auto* g = new QGroupBox(titulo, p);
        auto* lg = new QHBoxLayout(g);
        // edit is a reference to the window's member, so this assignment is what sets Edit17,
        // Edit18 and the others. The initial text is only a suggestion and goes through the same
        // check as typed text; "27,38" therefore uses the decimal comma.
        edit = new QLineEdit(QString::fromUtf8(inicial), g);
        edit->setObjectName(QString::fromLatin1(nome));
        lg->addWidget(edit);
        for (QPushButton* b : botoes) {
            // The buttons were created as children of the page; they move under the group box so
            // that they belong to the box that shows them.
            b->setParent(g);
            lg->addWidget(b);
        }
        linha->addWidget(g);
    };
    const auto linhaDe = [](CadastroPagina* p) {
        auto* l = new QHBoxLayout;
        qobject_cast<QVBoxLayout*>(p->layout())->insertLayout(2, l);
        return l;
    };

    // The sub-subgroup page opens the three pages.
    CadastroPagina* subsub = PaginaSubSubGruposProd;
    // The list needs three tuples of one identical type, which is why each lambda is wrapped in
    // std::function explicitly. Inserting at count() - 1 keeps the bar's last item last and the
    // new buttons in the order written: with 3 items the first goes to index 2, the next to index
    // 3.
    for (auto [nome, rotulo, acao] :
         {std::tuple{"Button31", "Ver produtos deste grupo", std::function<void()>([this] { Button31Click(); })},
          std::tuple{"Button163", "Ver prods TRIB deste grupo", std::function<void()>([this] { Button163Click(); })},
          std::tuple{"Button168", "Ítens de entrada deste grupo", std::function<void()>([this] { Button168Click(); })}})
        subsub->BarraBotoes->insertWidget(subsub->BarraBotoes->count() - 1,
                                          botao(subsub, nome, QString::fromUtf8(rotulo), acao));

    // Page 8_4: the products.
    {
        CadastroPagina* p = PaginaProdsSubSubGr;
        rotulos(p, QStringLiteral(" grupo "), Label121_123, {QStringLiteral("Label121"), QStringLiteral("Label122"),
                                                            QStringLiteral("Label123")});
        QHBoxLayout* l = linhaDe(p);
        ComboBox1 = new QComboBox(p);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        // AtribuiProdutos reads the option by index, not by text: 0 is the prompt and means no
        // choice, 1 the selected products, 2 all of them, 3 those without a value, 4 the taxation
        // rows. Inserting or moving an item changes what the buttons write.
        ComboBox1->addItems({QStringLiteral("selecione a opção de atribuição"), QStringLiteral("AOS PRODUTOS ABAIXO SELECIONADOS"),
                             QStringLiteral("A TODOS OS PRODUTOS ABAIXO"), QStringLiteral("AOS PRODUTOS ABAIXO SEM ALÍQUOTAS"),
                             QStringLiteral("À tributação do produto")});
        auto* opcoes = new QGroupBox(QStringLiteral(" Opções de ATRIBUIÇÃO "), p);
        (new QHBoxLayout(opcoes))->addWidget(ComboBox1);
        l->addWidget(opcoes);
        caixa(p, l, QStringLiteral(" atribui alíquota "), Edit17, "Edit17", "17",
              {botao(p, "Button32", QStringLiteral("atribui"), [this] { AtribuiProdutos(0); })});
        caixa(p, l, QStringLiteral(" atribui codigo MVA "), Edit18, "Edit18", "2",
              {botao(p, "Button35", QStringLiteral("Pega MVA"), [this] { Button35Click(); }),
               botao(p, "Button33", QStringLiteral("atribui"), [this] { AtribuiProdutos(1); })});
        caixa(p, l, QStringLiteral(" atribui redução de BC  "), Edit19, "Edit19", "27,38",
              {botao(p, "Button34", QStringLiteral("atribui"), [this] { AtribuiProdutos(2); })});
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1,
                                     botao(p, "Button247", QStringLiteral("Adiiona.Prod."), [this] { Button247Click(); }));
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1,
                                     botao(p, "Button248", QStringLiteral("Retira Prod."), [this] { Button248Click(); }));
        // Option 1 works on a list of chosen rows, so the grid must accept more than one.
        DBGrid37->setMultiSelect(true);
    }
    // Page 8_5: the taxation rows.
    {
        CadastroPagina* p = PaginaTribProdsSubSubGr;
        rotulos(p, QStringLiteral(" grupo "), Label327_329, {QStringLiteral("Label327"), QStringLiteral("Label328"),
                                                            QStringLiteral("Label329")});
        QHBoxLayout* l = linhaDe(p);
        // This page has no option box: AtribuiNaGrade decides between chosen rows and all rows by
        // looking at the selection in the grid.
        caixa(p, l, QStringLiteral(" atribui alíquota "), Edit149, "Edit149", "17",
              {botao(p, "Button164", QStringLiteral("atribui"), [this] { Button164Click(); })});
        caixa(p, l, QStringLiteral(" atribui codigo MVA "), Edit150, "Edit150", "2",
              {botao(p, "Button166", QStringLiteral("Pega MVA"), [this] { Button166Click(); }),
               botao(p, "Button165", QStringLiteral("atribui"), [this] { Button165Click(); })});
        caixa(p, l, QStringLiteral(" atribui redução de BC  "), Edit151, "Edit151", "27,38",
              {botao(p, "Button167", QStringLiteral("atribui"), [this] { Button167Click(); })});
        DBGrid78->setMultiSelect(true);
    }
    // Page 8_6: the entry items. The entry items hold no rate, MVA code or
    // base reduction: those buttons stay disabled.
    {
        CadastroPagina* p = PaginaItensEntSubSubGr;
        rotulos(p, QStringLiteral(" grupo "), Label333_335, {QStringLiteral("Label333"), QStringLiteral("Label334"),
                                                            QStringLiteral("Label335")});
        QHBoxLayout* l = linhaDe(p);
        caixa(p, l, QStringLiteral(" atribui alíquota "), Edit152, "Edit152", "17",
              {botao(p, "Button169", QStringLiteral("atribui"), {})});
        caixa(p, l, QStringLiteral(" atribui codigo MVA "), Edit153, "Edit153", "2",
              {botao(p, "Button170", QStringLiteral("Pega MVA"), {}), botao(p, "Button171", QStringLiteral("atribui"), {})});
        caixa(p, l, QStringLiteral(" atribui redução de BC  "), Edit154, "Edit154", "27,38",
              {botao(p, "Button172", QStringLiteral("atribui"), {})});
        auto* marca = new QGroupBox(QStringLiteral(" Não Antecipar "), p);
        auto* lm = new QHBoxLayout(marca);
        lm->addWidget(botao(marca, "Button173", QStringLiteral("Marca"), [this] { MarcaItensSubSubGrAntecipar(true); }));
        lm->addWidget(botao(marca, "Button174", QStringLiteral("DESMarca"), [this] { MarcaItensSubSubGrAntecipar(false); }));
        l->addWidget(marca);
        DBGrid79->setMultiSelect(true);
    }
}

// ------------------------------------------------------------- openers

void TFrCadastros::AbreProdsSubSubGr(const QString& ordem) { PaginaProdsSubSubGr->PreparaTela(ordem); }
void TFrCadastros::AbreTribProdsSubSubGr(const QString& ordem) { PaginaTribProdsSubSubGr->PreparaTela(ordem); }
void TFrCadastros::AbreItensEntProdsSubSubGr(const QString& ordem) { PaginaItensEntSubSubGr->PreparaTela(ordem); }

// Shared way into the three pages. The check comes first so that no label changes when no
// sub-subgroup is current. The headers come from the current rows of the three group grids, and
// the page is shown only after PreparaTela returns, so a failure there leaves the user on page
// 8_3. The cabecalho argument must point to three labels already created.
void TFrCadastros::MostraAbaixoDoSubSubGrupo(CadastroPagina* p, QLabel** cabecalho) {
    if (CodigoAtual(DBGrid36).isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    cabecalho[0]->setText(text::TextoParaJanela(Cabecalho(DBGrid34)));
    cabecalho[1]->setText(text::TextoParaJanela(Cabecalho(DBGrid35)));
    cabecalho[2]->setText(text::TextoParaJanela(Cabecalho(DBGrid36)));
    p->PreparaTela(QString());
    MostraPagina(p);
}

void TFrCadastros::Button31Click() { MostraAbaixoDoSubSubGrupo(PaginaProdsSubSubGr, Label121_123); }
void TFrCadastros::Button163Click() { MostraAbaixoDoSubSubGrupo(PaginaTribProdsSubSubGr, Label327_329); }
void TFrCadastros::Button168Click() { MostraAbaixoDoSubSubGrupo(PaginaItensEntSubSubGr, Label333_335); }

// ------------------------------------------------------------ page 8_4

void TFrCadastros::Button32Click() { AtribuiProdutos(0); }
void TFrCadastros::Button33Click() { AtribuiProdutos(1); }
void TFrCadastros::Button34Click() { AtribuiProdutos(2); }

// Runs row qual (0 to 2) of kAtribProduto in the scope chosen in ComboBox1. Each refusal comes
// before the question and each write after a yes. Option 1 writes by key list; options 2 to 4
// write by a condition on the sub-subgroup.
void TFrCadastros::AtribuiProdutos(int qual) {
    const AtribuicaoProduto& a = kAtribProduto[qual];
    QLineEdit* box = qual == 0 ? Edit17 : (qual == 1 ? Edit18 : Edit19);
    const int opcao = ComboBox1->currentIndex();
    // Besides the prompt at index 0 this catches -1, which Qt returns when the combo box has no
    // current item.
    if (opcao <= 0) {
        ui::dialogs().Message(QStringLiteral("selecione uma das opções de atribuição"));
        return;
    }
    const QString coluna = QString::fromLatin1(a.coluna);
    const QString subsub = CodigoAtual(DBGrid36);
    if (opcao == 1) {
        const QStringList chaves = Selecionados(DBGrid37);
        if (chaves.isEmpty()) {
            ui::dialogs().Message(kSemSelecao);
            return;
        }
        // Checked after the selection test and before the question, so the user is never asked to
        // confirm a value that would then be refused.
        const QString valor = ValorSql(a.tipo, QString::fromUtf8(a.campo), box->text());
        if (!Rotinasgerais::Pergunta(QString::fromUtf8(a.selecionados) + chaves.join(QStringLiteral(", ")))) return;
        // MarcaChaves stays in the text as a placeholder; AplicaNasChaves has the keys put in its
        // place block by block. Joining the keys here would give up the splitting of long lists.
        AplicaNasChaves(QStringLiteral("UPDATE ") + Geralbrevanton::AUD_11_CADPROD + QStringLiteral("\nSET ") + coluna +
                            QStringLiteral(" = ") + valor + QStringLiteral("\nWHERE CODIGO IN( ") +
                            Rotinasfirebird::MarcaChaves + QStringLiteral(" )"),
                        chaves);
        AbreProdsSubSubGr(QString());
        return;
    }
    if (Vazia(DBGrid37)) {
        ui::dialogs().Message(kNadaAlterar);
        return;
    }
    // Must stay ahead of the option 4 branch, which names ALIQUOTA literally. Only the rate row
    // has a tributacao text; without this test an MVA code or a reduction would be written into
    // the rate column.
    if (opcao == 4 && !a.tributacao) {
        ui::dialogs().Message(QStringLiteral("rotina em elaboração"));
        return;
    }
    const QString valor = ValorSql(a.tipo, QString::fromUtf8(a.campo), box->text());
    const QString pergunta = QString::fromUtf8(opcao == 2 ? a.todos : (opcao == 3 ? a.semValor : a.tributacao));
    if (!Rotinasgerais::Pergunta(pergunta)) return;
    // Options 2 to 4 find their rows in the table by COD_SUBGRUPO instead of collecting keys from
    // the grid, so one command covers a sub-subgroup of any size.
    const QString doSubSub = QStringLiteral("COD_SUBGRUPO = ") + consulta::InteiroSql(subsub);
    if (opcao == 4) {
        // Every taxation row of the listed products, whatever its validity.
        const int linhas = AplicaComando(QStringLiteral("UPDATE ") + Geralbrevanton::AUD_11_CADPRODTRIB +
                                         QStringLiteral("\nSET ALIQUOTA = ") + valor +
                                         QStringLiteral("\nWHERE CODPRODSERV IN ( SELECT CODIGO FROM ") +
                                         Geralbrevanton::AUD_11_CADPROD + QStringLiteral(" WHERE ") + doSubSub +
                                         QStringLiteral(" )"));
        // A count of zero means that the listed products have no taxation rows, and then nothing
        // is announced. The product list is not reopened, since this branch writes only to the
        // taxation table.
        if (linhas > 0) ui::dialogs().Message(kConcluida);
        return;
    }
    // Option 3 adds a test on the very column being written, whatever the option's text says. With
    // Button33, value 2 and sub-subgroup 15 the command becomes SET COD_MVA = 2 WHERE COD_SUBGRUPO
    // = 15 AND COD_MVA IS NULL. A stored 0 counts as a value and is kept.
    AplicaComando(QStringLiteral("UPDATE ") + Geralbrevanton::AUD_11_CADPROD + QStringLiteral("\nSET ") + coluna +
                  QStringLiteral(" = ") + valor + QStringLiteral("\nWHERE ") + doSubSub +
                  (opcao == 3 ? QStringLiteral(" AND ") + coluna + QStringLiteral(" IS NULL") : QString()));
    AbreProdsSubSubGr(QString());
}

// "Pega MVA" of pages 8_4 and 8_5: the company MVA picker fills the box.
void TFrCadastros::Button35Click() {
    const TInfMva mva = JanelaSobDemanda(FrConsultas4).SelecionaMva();
    // An empty result leaves the box as it was. The picker only fills the box; nothing is written
    // until an assignment button is pressed, and ValorSql checks the code again then.
    if (!mva.Vazio()) Edit18->setText(mva.CodigoMva());
}

void TFrCadastros::Button166Click() {
    const TInfMva mva = JanelaSobDemanda(FrConsultas4).SelecionaMva();
    if (!mva.Vazio()) Edit150->setText(mva.CodigoMva());
}

// "Adiiona.Prod.": a product in no sub-subgroup joins this one.
void TFrCadastros::Button247Click() {
    const QString subsub = CodigoAtual(DBGrid36);
    if (subsub.isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    const TInfCadProd produto = SelecionaProdutoConsultas();
    // No product ready means there is nothing to add, so the routine ends without a message.
    if (!produto.Pronto()) return;
    produto.MostraDados();
    // Asked before the write because the UPDATE below would overwrite COD_SUBGRUPO without looking
    // at it, moving the product out of its present group. Zero means no group; another number is
    // shown to the user as the group that holds it.
    const int grupo = ModuloProdutos().ProdutoTemGrupo(QString::number(produto.CODIGO));
    if (grupo != 0) {
        ui::dialogs().Message(QStringLiteral("o produto ") + produto.DESCRICAO + QStringLiteral(" já está no grupo ") +
                              QString::number(grupo));
        return;
    }
    LinhasSql = {QStringLiteral("UPDATE ") + Geralbrevanton::AUD_11_CADPROD,
                 QStringLiteral("SET COD_SUBGRUPO = ") + consulta::InteiroSql(subsub),
                 QStringLiteral("WHERE CODIGO = ") + QString::number(produto.CODIGO)};
    ModuloProdutos().EnviaComandoDb(LinhasSql);
    AbreProdsSubSubGr(QString());
}

// "Retira Prod.": the current product leaves the sub-subgroup.
void TFrCadastros::Button248Click() {
    // Works on the grid's current row, not on the multiple selection, so one product leaves per
    // click.
    const QString codigo = CodigoAtual(DBGrid37);
    if (codigo.isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    if (!Rotinasgerais::Pergunta(QStringLiteral("retira produto código ") + codigo + QStringLiteral(" deste sub sub-grupo")))
        return;
    // Only the link is cleared: the product row stays, with its rate, MVA code and reduction
    // untouched.
    LinhasSql = {QStringLiteral("UPDATE ") + Geralbrevanton::AUD_11_CADPROD, QStringLiteral("SET COD_SUBGRUPO = NULL"),
                 QStringLiteral("WHERE CODIGO = ") + consulta::InteiroSql(codigo)};
    ModuloProdutos().EnviaComandoDb(LinhasSql);
    AbreProdsSubSubGr(QString());
}

// ------------------------------------------------------- pages 8_5, 8_6

void TFrCadastros::Button164Click() {
    AtribuiNaGrade(DBGrid78, {"Button164Click", "AUD_11_CADPRODTRIB", "ATRIBUI a alíquota de icms ", false},
                   QStringLiteral("ALIQUOTA = ") + ValorSql(Valor::Aliquota, QStringLiteral("alíquota"), Edit149->text()),
                   Edit149->text());
}

void TFrCadastros::Button165Click() {
    // The MVA lookup is also done at this point, so an unknown code stops here with no question
    // asked.
    AtribuiNaGrade(DBGrid78, {"Button165Click", "AUD_11_CADPRODTRIB", "ATRIBUI o CODIGO de MVA ", false},
                   QStringLiteral("COD_MVA = ") + ValorSql(Valor::Mva, QStringLiteral("codigo MVA"), Edit150->text()),
                   Edit150->text());
}

void TFrCadastros::Button167Click() {
    AtribuiNaGrade(DBGrid78, {"Button167Click", "AUD_11_CADPRODTRIB", "ATRIBUI o percentual de REDUÇÃO DA BC ", false},
                   QStringLiteral("RED_BC = ") + ValorSql(Valor::Reducao, QStringLiteral("redução de BC"), Edit151->text()),
                   Edit151->text());
}

// Taking the mark away writes 'N', not NULL. The last field of the definition is true in both
// directions: it selects the wording for marks and the second confirmation in AtribuiNaGrade, not
// the value written.
void TFrCadastros::MarcaItensSubSubGrAntecipar(bool marca) {
    AtribuiNaGrade(DBGrid79,
                   {"MarcaItensSubSubGrAntecipar", "AUD_ENT001_ITENS",
                    marca ? "Marca não antecipar para " : "DESMarca não antecipar para ", true},
                   marca ? QStringLiteral("NAO_ANTECIPAR = 'S'") : QStringLiteral("NAO_ANTECIPAR = 'N'"), QString());
}

// Common path of pages 8_5 and 8_6: test the list, ask, collect the keys, write, reopen the page,
// report. atribuicao goes into the SET clause as it stands, so it must already hold a checked
// literal. Unlike option 1 of page 8_4, having no row selected is not refused here but means every
// listed row.
void TFrCadastros::AtribuiNaGrade(ui::DBGrid* grade, const AtribuicaoGradeDef& a, const QString& atribuicao,
                                  const QString& texto) {
    const QString rotina = QString::fromLatin1(a.rotina);
    try {
        if (Vazia(grade)) {
            ui::dialogs().Message(kNadaAlterar);
            return;
        }
        QString pergunta = QString::fromUtf8(a.pergunta) + texto;
        QStringList chaves = Selecionados(grade);
        // Scope is decided by the grid's selection, not by the key list, so that a selection that
        // yields no keys is refused below and never widens to all rows.
        const bool todos = grade->SelectedRows().isEmpty();
        if (!todos && chaves.isEmpty()) {
            ui::dialogs().Message(QStringLiteral("selecione os ítens para aplicar o comando"));
            return;
        }
        if (todos) pergunta += a.marca ? QStringLiteral("TODOS os ítens abaixo") : QStringLiteral(" a TODOS os ítens abaixo");
        else
            pergunta += (a.marca ? QStringLiteral("os ítens abaixo selecionados:") : QStringLiteral(" aos ítens abaixo selecionados:")) +
                        QStringLiteral("\n ") + chaves.join(QStringLiteral(", "));
        if (!Rotinasgerais::Pergunta(pergunta)) return;
        // Keys are read only after the yes, and from the grid's own query, so the command reaches
        // the rows listed on the page and no others.
        if (todos) chaves = Todos(grade->DataSet());
        const QString comando = QStringLiteral("UPDATE ") + QString::fromLatin1(a.tabela) + QStringLiteral("\nSET ") +
                                atribuicao + QStringLiteral("\nWHERE CODIGO IN( ") + Rotinasfirebird::MarcaChaves +
                                QStringLiteral(" )");
        // For marks on chosen rows a second question shows the full command, for example ending in
        // IN( 12, 15 ). The keys are put into a copy, because comando must keep its placeholder
        // for AplicaNasChaves. A no here skips the write, but the page is still reopened and, with
        // zero rows, no completion message appears.
        bool escreve = true;
        // The mark of chosen rows shows the command before it runs.
        if (a.marca && !todos)
            escreve = Rotinasgerais::Pergunta(QString(comando).replace(Rotinasfirebird::MarcaChaves,
                                                                       chaves.join(QStringLiteral(", "))));
        const int linhas = escreve ? AplicaNasChaves(comando, chaves) : 0;
        // Only two grids are told apart: DBGrid79 reopens page 8_6 and any other grid reopens page
        // 8_5. A further page using this routine needs its own branch.
        if (grade == DBGrid79) AbreItensEntProdsSubSubGr(QString());
        else AbreTribProdsSubSubGr(QString());
        if (linhas > 0) ui::dialogs().Message(kConcluida);
    } catch (const std::exception& e) {
        // Puts the name of the calling button's routine in front of the failure text, since
        // several buttons share this code. The reopening is inside the try too, so this error can
        // also come up after the rows were written.
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::") + rotina + QStringLiteral(": ") +
                           registros::TextoFalha(e));
    }
}
