// The MVA tree of the second application register window: vigencies, the
// groups of a vigency, the subgroups of a group, the items of a subgroup and
// the subitems of an item, five levels of one page, each a register page
// that writes without a question. A double-click goes down a level and
// writes the path into the headers of the pages below; Retornar goes up.
// A parent code typed or chosen for a row must name a row of the parent
// table: a moved row would otherwise hang under nothing and drop out of
// every list.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "common/Rotinasfirebird.h"
#include "queries/TFrConsultaApl.h"
#include "common/Rotinasgerais.h"
#include "db/application/PreencheTabelasApl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <tuple>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"

using namespace cadastrosapl2;
using T = TFrCadastrosApl2;

namespace {

// The five tables run from root to leaf. Each one after the first points to the CODIGO of the
// table before it, through CODVIGENCIA, CODGRUPO, CODSUBGRUPO and CODITEM in turn.
const char* const kVigencias = "AA0140MVA_VIGENCIA";
const char* const kGrupos = "AA0141MVA_GR";
const char* const kSubGrupos = "AA0142MVA_SUBGR";
const char* const kItens = "AA0143MVA_ITENS";
const char* const kSubItens = "AA0144MVA_SUBITENS";

// One level of the tree.
struct NivelMva {
    // These are pointers to members of the window, not widgets: MontaPaginasMva creates the
    // widgets and stores them through these pointers, so the table can be built before anything
    // exists on screen.
    CadastroPagina* T::*pagina;
    ui::DBGrid* T::*grade;
    QWidget* T::*folha;
    const char* nomeFolha;
    const char* titulo;
    const char* tituloPainel;
    const char* tabela;
    // When colunaPai is set, the parent column must come first: MontaPaginasMva takes the label
    // for its refusal message from colunas.at(0).
    QList<Coluna> colunas;
    const char* foco;
    const char* colunaPai;   // nullptr: the vigencies
    const char* tabelaPai;
    // Names are separated by single blanks and their order is the meaning. They match the method
    // names further down: in the vigency row the third name, Button69, is Adiciona, and
    // Button69Click runs operation 1.
    const char* controles;   // grid, Retornar, Adiciona, Altera, Exclui, Ver, panel, Salva, Desiste
    // There is one name more than there are columns: the vigencies have four columns and five edit
    // names.
    const char* edits;       // the key edit, then the column edits
    const char* editaDados;
    const char* salva;
    // This is the name ConsultaDaLista receives to produce the query, so it must be one that
    // function knows.
    const char* lista;       // its list operation
    // Receives the CODIGO as text. A result of 0 means nothing stands against the deletion; the
    // item page's wrapper at the end of MontaPaginasMva depends on that.
    int (Tdmarquivosapl::*guarda)(const QString&);
};

// The order of the entries is the tree itself: the parent of entry i is entry i - 1, and
// MontaPaginasMva finds the parent's grid by that index. A new list is built at each call, but it
// holds only constants and member pointers, so all calls agree.
QList<NivelMva> Niveis() {
    return {
        {&T::PaginaMvaVigencia, &T::DBGrid44, &T::TabSheet5_1, "TabSheet5_1", "TABELA DE VIGÊNCIAS DAS MVA´s",
         " dados do grupo ", kVigencias,
         {Col("NORDEM", "Num. de Ordem:", Literal::Inteiro), Col("DATA_INICIO", "Data Início:", Literal::Data),
          Col("DATA_FIM", "Data Fim:", Literal::Data), Col("DESCRICAO", "Descrição:", Literal::Texto)},
         "NORDEM", nullptr, nullptr,
         "DBGrid44 BitBtn36 Button69 Button79 Button80 Button9 GroupBoxMvaVigencia BitBtn37 BitBtn38",
         "EditCodMvaVig EditOrdemMvaVig EditInicioMvaVig EditFimMvaVig EditDescrMvaVig", "EditaDados_OpMvaVigencia",
         "BitBtn37", "MostraVigenciasMva", &Tdmarquivosapl::MotivoNaoExcluirMvaVigencia},
        {&T::PaginaMvaGr, &T::DBGrid21, &T::TabSheet5_2, "TabSheet5_2", "GRUPOS DE MVA´s", " dados do grupo ", kGrupos,
         {Col("CODVIGENCIA", "Código Vigencia", Literal::Inteiro), Col("DESCRICAO", "Descrição:", Literal::Texto),
          Col("ITEM_ANEXO1", "Item Anexo 1", Literal::Texto)},
         "DESCRICAO", "CODVIGENCIA", kVigencias,
         "DBGrid21 BitBtn15 Button45 Button46 Button47 Button34 GroupBoxMvaGr BitBtn19 BitBtn20",
         "EditCodMvaGr EditVigMvaGr EditDescrMvaGr EditAnexoMvaGr", "EditaDados_OpMvaGr", "BitBtn19", "MostraGruposMva",
         &Tdmarquivosapl::MotivoNaoExcluirMvaGrupo},
        {&T::PaginaMvaSubGr, &T::DBGrid22, &T::TabSheet5_3, "TabSheet5_3", "SUBGRUPOS DE MVA´s", " dados do subgrupo ",
         kSubGrupos,
         {Col("CODGRUPO", "Código Grupo", Literal::Inteiro), Col("DESCRICAO", "Descrição:", Literal::Texto),
          Col("ITEM_ANEXO1", "Item do Anexo 1", Literal::Texto)},
         "DESCRICAO", "CODGRUPO", kGrupos,
         "DBGrid22 BitBtn16 Button48 Button49 Button50 Button35 GroupBoxMvaSubGr BitBtn21 BitBtn22",
         "EditCodMvaSubGr EditGrMvaSubGr EditDescrMvaSubGr EditAnexoMvaSubGr", "EditaDados_OpMvaSubGr", "BitBtn21",
         "MostraSubGruposMva", &Tdmarquivosapl::MotivoNaoExcluirMvaSubGrupo},
        {&T::PaginaMvaItem, &T::DBGrid23, &T::TabSheet5_4, "TabSheet5_4", "ÍTENS DE MVA´s", " dados do subgrupo ", kItens,
         {Col("CODSUBGRUPO", "Código subgrupo", Literal::Inteiro, true), Col("DESCRICAO", "Descrição:", Literal::Texto),
          Col("ITEM_ANEXO1", "Item do Anexo 1", Literal::Texto), Col("NCM_ANEXO1", "NCM´s do Ítem", Literal::Texto)},
         "DESCRICAO", "CODSUBGRUPO", kSubGrupos,
         "DBGrid23 BitBtn17 Button51 Button52 Button53 Button58 GroupBoxMvaItem BitBtn23 BitBtn24",
         "Edit44 Edit45 Edit46 Edit47 Edit48", "EditaDados_OpMvaItem", "BitBtn23", "MostraItensMva",
         &Tdmarquivosapl::MotivoNaoExcluirMvaItem},
        {&T::PaginaMvaSubItem, &T::DBGrid24, &T::TabSheet5_5, "TabSheet5_5", "SUBITENS DE MVA´s", " dados do subítem ",
         kSubItens,
         {Col("CODITEM", "Código ítem:", Literal::Inteiro, true), Col("DESCRICAO", "Descrição:", Literal::Texto),
          Col("ITEM_ANEXO1", "Ítem do Anexo 1", Literal::Texto), Col("MVA", "MVA:", Literal::Numero)},
         "DESCRICAO", "CODITEM", kItens,
         "DBGrid24 BitBtn18 Button54 Button55 Button56 Button59 GroupBoxMvaSubItem BitBtn25 BitBtn26",
         "Edit49 Edit50 Edit51 Edit52 Edit53", "EditaDados_OpMvaSubItem", "BitBtn25", "MostraSubItensMva",
         &Tdmarquivosapl::MotivoNaoExcluirMvaSubItem},
    };
}

// The data source is tested before DataSet() is asked for, so a grid that has no list attached
// gives a null pointer here.
fb::Query* DadosDe(ui::DBGrid* g) { return g && g->dataSource() ? g->DataSet() : nullptr; }

// A column of a grid's current row; empty without one.
QString CampoDaLinha(ui::DBGrid* g, const char* campo) {
    fb::Query* q = DadosDe(g);
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(campo)).AsString();
}

// A row counts as missing when its CODIGO is blank, so this fits only lists that select a column
// of that name.
bool LinhaNula(ui::DBGrid* g) { return CampoDaLinha(g, "CODIGO").isEmpty(); }

// Throws instead of returning a flag, so the callers put it ahead of any write or page change;
// what follows it may take the current row for granted.
void ExigeLinha(ui::DBGrid* g) {
    if (LinhaNula(g)) throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
}

// The trim serves only the test. Three blanks become a default fb::Value instead of a string of
// blanks, while text with content goes in exactly as given, outer blanks included.
fb::Value Texto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}
// qint64 is long long, while int64_t is long on 64-bit Linux; the cast gives the storage the exact
// type it is built from on either platform.
fb::Value Inteiro(qint64 n) { return fb::Value(fb::Value::Storage(int64_t(n))); }

// Whether the table has a row of that CODIGO.
bool ExisteCodigo(const char* tabela, qint64 codigo) {
    Tdmarquivosapl& dm = Modulo();
    // Both pointers are dereferenced below, so a database that is not open ends here with a
    // message for the user.
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // The lookup runs in the data module's own transaction, so it also sees parent rows written
    // there and not yet committed.
    dm.tr()->EnsureStarted();
    // SQL accepts no parameter in place of a table name, so the name is joined into the text; the
    // code itself is bound. Selecting the constant 1 is enough, since only the presence of a row
    // is asked.
    fb::BoundCommand c(*dm.db(), *dm.tr(),
                       QStringLiteral("SELECT 1 FROM ") + QLatin1String(tabela) + QStringLiteral(" WHERE CODIGO = ?"));
    return !c.FirstRow({Inteiro(codigo)}).empty();
}

// A whole number typed (blanks at both ends aside); false for any other text.
bool LeCodigo(const QString& texto, qint64& codigo) {
    // Examples: ' 42 ' gives 42; an empty text, '-5' and '4.2' give false at the digit test or
    // before it. A run of twenty nines passes the digit test but does not fit 64 bits, so
    // toLongLong clears ok. The value of codigo counts only when the result is true.
    const QString t = Rotinasgerais::Trim(texto);
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    bool ok = false;
    codigo = t.toLongLong(&ok);
    return ok;
}

}  // namespace

// An empty result means no refusal from this check, not that the text is a valid code. Blank text
// and a code without a row give a message, but 'abc' gives an empty string, so a caller that needs
// the number must still test it with LeCodigo, as MoveEmBloco does.
QString cadastrosapl2::RecusaPai(const char* tabela, const QString& rotulo, const QString& texto) {
    qint64 codigo = 0;
    if (!LeCodigo(texto, codigo)) {
        if (Rotinasgerais::Trim(texto).isEmpty())
            return QStringLiteral("informe no campo ") + rotulo + QStringLiteral(" o código do registro de ") +
                   QLatin1String(tabela);
        return QString();
    }
    // Reached only with a whole number. For 12 without a row in the table, the message names the
    // code 12, the field's label and the table.
    if (ExisteCodigo(tabela, codigo)) return QString();
    return QStringLiteral("o código ") + QString::number(codigo) + QStringLiteral(" do campo ") + rotulo +
           QStringLiteral(" não existe na tabela ") + QLatin1String(tabela);
}

namespace {

// Moves the rows of the keys listed to the parent typed: the parent must
// exist; the statement, as it reads with the keys, is the question; Yes runs
// it in blocks of keys, all in one transaction.
void MoveEmBloco(const char* tabela, const char* coluna, const char* tabelaPai, const QString& rotulo,
                 const QString& texto, const QString& lista, const QStringList& codigos) {
    // All checks come before the question and the question before any write, so a refused parent
    // leaves the table untouched.
    const QString recusa = RecusaPai(tabelaPai, rotulo, texto);
    if (!recusa.isEmpty()) throw registros::ErroCadastro(recusa);
    qint64 novo = 0;
    // This second test is needed because RecusaPai lets non-numeric text through. Without it 'abc'
    // would leave novo at 0 and the rows would be moved to parent 0.
    if (!LeCodigo(texto, novo))
        throw registros::ErroCadastro(QStringLiteral("VALOR INVÁLIDO no campo ") + Rotinasgerais::Trim(rotulo) +
                                      QStringLiteral(": '") + texto + QLatin1Char('\''));
    // The statement is built from the parsed number, not from the typed text: ' 007 ' becomes 7.
    const QString set = QStringLiteral("SET ") + QLatin1String(coluna) + QStringLiteral(" = ") + QString::number(novo);
    const QString pergunta = QStringLiteral("UPDATE ") + QLatin1String(tabela) + QLatin1Char('\n') + set +
                             QStringLiteral("\nWHERE CODIGO IN ( ") + lista + QStringLiteral(" )");
    if (!Rotinasgerais::Pergunta(pergunta)) return;
    Tdmarquivosapl& dm = Modulo();
    // The text for the question carries the full key list, while this one carries the mark
    // MarcaChaves in its place; AplicaListaChavesEmBlocos works from that mark and codigos. A
    // change to the SET or WHERE part has to be made in both texts.
    const QString comando = QStringLiteral("UPDATE ") + QLatin1String(tabela) + QLatin1Char(' ') + set +
                            QStringLiteral(" WHERE CODIGO IN (") + Rotinasfirebird::MarcaChaves + QLatin1Char(')');
    dm.Unidade([&] { Rotinasfirebird::AplicaListaChavesEmBlocos(dm.ibsql(), comando, codigos); });
}

// The label starts without text; the double-click handlers of the levels above fill it through the
// pointer returned.
QLabel* Linha(QWidget* pai, QVBoxLayout* l, const QString& nome) {
    auto* r = new QLabel(pai);
    r->setObjectName(nome);
    l->addWidget(r);
    return r;
}

}  // namespace

// The loop over the levels has to stay first: everything after it uses members the loop fills
// through member pointers, such as PaginaMvaItem, DBGrid23 and TabSheet5_4. The last step wraps a
// hook set in the loop, so it must come after it too.
void TFrCadastrosApl2::MontaPaginasMva() {
    TabSheet5 = NovaPagina(QStringLiteral("TabSheet5"));
    auto* l = qobject_cast<QVBoxLayout*>(TabSheet5->layout());
    l->addWidget(Titulo(TabSheet5, QStringLiteral("CADASTROS DE MVA´S DA APLICAÇÃO")));
    PageControlTab5 = new ui::PageControl(TabSheet5);
    PageControlTab5->setObjectName(QStringLiteral("PageControlTab5"));
    l->addWidget(PageControlTab5, 1);

    // acima trails one step behind the loop: it is null for the vigencies and afterwards holds the
    // page built in the turn before.
    CadastroPagina* acima = nullptr;
    int nivel = 0;
    for (const NivelMva& n : Niveis()) {
        auto* folha = new QWidget;
        folha->setObjectName(QLatin1String(n.nomeFolha));
        auto* lf = new QVBoxLayout(folha);
        PageControlTab5->addPage(folha, QLatin1String(n.nomeFolha));
        this->*n.folha = folha;

        // The header of the path above the level.
        if (nivel > 0) {
            // The vigencies have nothing above them and get no header, so the header arrays start
            // with the first page below.
            auto* cab = new QGroupBox(folha);
            cab->setObjectName(QStringLiteral("GroupBoxCabMva%1").arg(nivel));
            auto* lc = new QVBoxLayout(cab);
            // Each array is indexed from the first level that shows it. The vigency line is on
            // levels 1 to 4 (indexes 0 to 3), the group line on 2 to 4 and the subgroup line on 3
            // and 4. The item page, level 3, thus fills LinhaVigencia[2], LinhaGrupo[1] and
            // LinhaSubGrupo[0]. Any change in depth must keep these offsets and the array sizes
            // together.
            LinhaVigencia[nivel - 1] = Linha(cab, lc, QStringLiteral("LabelVigenciaMva%1").arg(nivel));
            if (nivel > 1) LinhaGrupo[nivel - 2] = Linha(cab, lc, QStringLiteral("LabelGrupoMva%1").arg(nivel));
            if (nivel > 2) LinhaSubGrupo[nivel - 3] = Linha(cab, lc, QStringLiteral("LabelSubGrupoMva%1").arg(nivel));
            // The annex reference grows with depth: the subgroup page shows the group's, the item
            // page the group's and subgroup's, and Label407 on the subitem page all three. Label35
            // adds the item's description.
            if (nivel == 2) LinhaAnexoSubGr = Linha(cab, lc, QStringLiteral("LabelAnexoMvaSubGr"));
            if (nivel == 3) LinhaAnexoItens = Linha(cab, lc, QStringLiteral("LabelAnexoMvaItens"));
            if (nivel == 4) {
                Label407 = Linha(cab, lc, QStringLiteral("Label407"));
                Label35 = Linha(cab, lc, QStringLiteral("Label35"));
            }
            lf->addWidget(cab);
        }

        Definicao d = Registro(n.titulo, n.tabela, n.colunas, n.foco);
        d.tituloPainel = QString::fromUtf8(n.tituloPainel);
        d.rotuloRetorna = QStringLiteral("&Retornar");
        d.confirma = false;
        d.duploCliqueSoComLinhas = false;
        d.larguraMaxima = 0;  // the list operation narrows the columns
        NomesDosControles(d, n.nomeFolha, n.controles);
        TextosDeErro(d, n.editaDados, n.salva);
        // n refers into the list returned by Niveis(), which lives only as long as the loop. The
        // lambdas run much later, so whatever they need (lista here, guarda, colunaPai, tabelaPai
        // and rotulo below) is copied into a local and captured by value.
        const QString lista = QLatin1String(n.lista);
        d.consulta = [this, lista](const QString& ordem) { return ConsultaDaLista(lista, ordem); };
        auto* p = new CadastroPagina(d, folha);
        lf->addWidget(p, 1);
        // NomeiaEdits receives the key's name first and the column names after it, in the order of
        // n.colunas.
        NomeiaEdits(p, QString::fromLatin1(n.edits).split(QLatin1Char(' ')));
        p->Pai = acima;
        const auto guarda = n.guarda;
        // The same guard is set on two hooks. The item page later replaces only MotivoNaoExcluir,
        // so a change meant for both has to be made twice.
        p->MotivoNaoExcluirAoAbrir = [guarda](const QString& c) { return (Modulo().*guarda)(c); };
        p->MotivoNaoExcluir = [guarda](const QString& c) { return (Modulo().*guarda)(c); };
        // The vigencies have no parent and get neither hook here, which is why
        // ConsisteDados_OpMvaVigencia answers true without calling Consistencia.
        if (n.colunaPai) {
            // A new row takes the parent list's current row; a typed or
            // chosen parent must exist.
            const QString colunaPai = QLatin1String(n.colunaPai);
            // Only the member pointer is kept, not the grid. The lambda resolves it when a row is
            // added, so the parent code is that of the row current at that moment; for the
            // subgroups, level 2, this is DBGrid21.
            ui::DBGrid* T::*gradePai = Niveis().at(nivel - 1).grade;
            p->DepoisDePreencher = [this, p, colunaPai, gradePai](int op) {
                // Operation 1 is the addition. In the others the field already holds the row's own
                // parent and must not be overwritten.
                if (op == 1)
                    p->Edit(colunaPai)->setText(text::TextoParaJanela(CampoDaLinha(this->*gradePai, "CODIGO")));
            };
            const char* tabelaPai = n.tabelaPai;
            const QString rotulo = n.colunas.at(0).rotulo;
            // The hook reports a refusal by throwing and otherwise returns true; it has no false
            // result. Text that is not a number passes it, because RecusaPai returns an empty
            // string for that.
            p->Consistencia = [p, colunaPai, tabelaPai, rotulo] {
                const QString recusa = RecusaPai(tabelaPai, rotulo, p->Edit(colunaPai)->text());
                if (!recusa.isEmpty()) throw registros::ErroCadastro(recusa);
                return true;
            };
        }
        // From here on the rest of the window reaches the page and its grid by their own names,
        // such as PaginaMvaGr and DBGrid21.
        this->*n.pagina = p;
        this->*n.grade = p->Grade;
        acima = p;
        ++nivel;
    }

    // Going down by a double-click, up by Retornar.
    connect(PaginaMvaVigencia, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid44DblClick(); }); });
    connect(PaginaMvaGr, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid21DblClick(); }); });
    connect(PaginaMvaSubGr, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid22DblClick(); }); });
    connect(PaginaMvaItem, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid23DblClick(); }); });
    connect(PaginaMvaSubItem, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid24DblClick(); }); });
    // The vigency page's Retornar gives its list back and closes the window;
    // the others go up.
    connect(PaginaMvaVigencia, &CadastroPagina::retorna, this, [this] { BitBtn36Click(); });
    connect(PaginaMvaGr, &CadastroPagina::retorna, this, [this] { BitBtn15Click(); });
    connect(PaginaMvaSubGr, &CadastroPagina::retorna, this, [this] { BitBtn16Click(); });
    connect(PaginaMvaItem, &CadastroPagina::retorna, this, [this] { BitBtn17Click(); });
    connect(PaginaMvaSubItem, &CadastroPagina::retorna, this, [this] { BitBtn18Click(); });
    const std::pair<ui::DBGrid*, void (T::*)(int)> titulos[] = {
        {DBGrid44, &T::DBGrid44TitleClick}, {DBGrid21, &T::DBGrid21TitleClick}, {DBGrid22, &T::DBGrid22TitleClick},
        {DBGrid23, &T::DBGrid23TitleClick}, {DBGrid24, &T::DBGrid24TitleClick}};
    // A title click carries a column index, so these handlers take an int and cannot share the
    // tables of plain button actions below.
    for (const auto& [grade, clique] : titulos) {
        const auto acao = clique;
        connect(grade, &ui::DBGrid::titleClicked, this,
                [this, acao](int c) { registros::ExecutaTratando([this, acao, c] { (this->*acao)(c); }); });
    }

    // Subgroups: the quick annex reference.
    {
        auto* g = new QGroupBox(QStringLiteral("Atribui Anexo1 "), PaginaMvaSubGr);
        g->setObjectName(QStringLiteral("GroupBoxAtribuiAnexo1"));
        auto* h = new QHBoxLayout(g);
        Edit104 = new QLineEdit(g);
        Edit104->setObjectName(QStringLiteral("Edit104"));
        Button156 = Botao(g, "Button156", QStringLiteral("Atribui"));
        h->addWidget(Edit104, 1);
        h->addWidget(Button156);
        PaginaMvaSubGr->BarraBotoes->insertWidget(PaginaMvaSubGr->BarraBotoes->count() - 1, g);
        connect(Button156, &QPushButton::clicked, this,
                [this] { registros::ExecutaTratando([this] { Button156Click(); }); });
        // The Enter key in the edit and Button156 end in the same method, so a change to
        // AtribuiAnexo1SubGrupo covers both.
        connect(Edit104, &QLineEdit::returnPressed, this,
                [this] { registros::ExecutaTratando([this] { AtribuiAnexo1SubGrupo(); }); });
    }

    // Items: the further buttons, the bulk move and the pages still to come.
    {
        QHBoxLayout* barra = PaginaMvaItem->BarraBotoes;
        Button142 = Botao(PaginaMvaItem, "Button142", QStringLiteral("SUB-ÍTENSs Deste Item"));
        Button61 = Botao(PaginaMvaItem, "Button61", QStringLiteral("Exibe MVA"));
        Button209 = Botao(PaginaMvaItem, "Button209", QStringLiteral("Importa CSV"));
        Button152 = Botao(PaginaMvaItem, "Button152", QStringLiteral("Adicionar item SUB-GRUPO"));
        // Each insertion goes just before the bar's last entry, so the buttons appear in the order
        // listed here, followed by Button65.
        for (QPushButton* b : {Button142, Button61, Button209, Button152}) barra->insertWidget(barra->count() - 1, b);
        Button65 = Botao(PaginaMvaItem, "Button65", QStringLiteral("&Protocolos Deste Item"));
        barra->insertWidget(barra->count() - 1, Button65);
        auto* g = new QGroupBox(QStringLiteral(" Altera Subgrupo "), PaginaMvaItem);
        g->setObjectName(QStringLiteral("GroupBoxAlteraSubgrupo"));
        auto* h = new QHBoxLayout(g);
        h->addWidget(new QLabel(QStringLiteral("Cod. Novo Subgrupo"), g));
        Edit198 = new QLineEdit(g);
        Edit198->setObjectName(QStringLiteral("Edit198"));
        Button224 = Botao(g, "Button224", QStringLiteral("Altera"));
        h->addWidget(Edit198);
        h->addWidget(Button224);
        // The box for the bulk move goes into the sheet's layout, below the whole page, and not
        // into the button bar.
        qobject_cast<QVBoxLayout*>(TabSheet5_4->layout())->addWidget(g);
        // Button224Click moves every selected row, so the grid must accept more than one. The
        // single-row actions of this page still go by the current row.
        DBGrid23->setMultiSelect(true);
        const std::pair<QPushButton*, void (T::*)()> acoes[] = {{Button142, &T::Button142Click},
                                                               {Button61, &T::Button61Click},
                                                               {Button209, &T::Button209Click},
                                                               {Button152, &T::Button152Click},
                                                               {Button65, &T::Button65Click},
                                                               {Button224, &T::Button224Click}};
        for (const auto& [b, acao] : acoes) {
            const auto a = acao;
            connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
        }
    }

    // Subitems: "Exibe MVA_2" (the values and reuse buttons are those of
    // TFrCadastrosApl2Reuso.cpp).
    {
        QHBoxLayout* barra = PaginaMvaSubItem->BarraBotoes;
        Button62 = Botao(PaginaMvaSubItem, "Button62", QStringLiteral("Exibe MVA_2"));
        barra->insertWidget(barra->count() - 1, Button62);
        connect(Button62, &QPushButton::clicked, this,
                [this] { registros::ExecutaTratando([this] { Button62Click(); }); });
    }

    // The change of parent: "< Altera" beside each panel's parent field.
    const std::tuple<CadastroPagina*, QPushButton* T::*, const char*, void (T::*)()> alteras[] = {
        {PaginaMvaSubItem, &T::Button206, "Button206", &T::Button206Click},
        {PaginaMvaItem, &T::Button205, "Button205", &T::Button205Click},
        {PaginaMvaSubGr, &T::Button204, "Button204", &T::Button204Click},
        {PaginaMvaGr, &T::Button211, "Button211", &T::Button211Click}};
    // The table above copies the page pointers at once, so it can only be built after the level
    // loop. The button goes into the panel's extra area, and the member pointer records it under
    // its own name.
    for (const auto& [p, membro, nome, acao] : alteras) {
        QPushButton* b = Botao(p->Painel, nome, QStringLiteral("< Altera"));
        p->AreaExtra->addWidget(b);
        this->*membro = b;
        const auto a = acao;
        connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
    }
    {
        // One selection page serves all four changes of parent. VoltaSelecionaMudaGrupo says which
        // one is under way, and DestinoMudaGrupo turns it into the field to fill and the page to
        // return to.
        TabSheet5_14 = new QWidget;
        TabSheet5_14->setObjectName(QStringLiteral("TabSheet5_14"));
        auto* ls = new QVBoxLayout(TabSheet5_14);
        PageControlTab5->addPage(TabSheet5_14, QStringLiteral("TabSheet5_14"));
        LabelSelecionaMudaGrupo = Titulo(TabSheet5_14, QStringLiteral("seleciona registro para mudança de grupo"));
        LabelSelecionaMudaGrupo->setObjectName(QStringLiteral("LabelSelecionaMudaGrupo"));
        ls->addWidget(LabelSelecionaMudaGrupo);
        DBGrid14 = new ui::DBGrid(TabSheet5_14);
        DBGrid14->setObjectName(QStringLiteral("DBGrid14"));
        ls->addWidget(DBGrid14, 1);
        BitBtn42 = Botao(TabSheet5_14, "BitBtn42", QStringLiteral("&Retornar"));
        ls->addWidget(BitBtn42, 0, Qt::AlignLeft);
        connect(DBGrid14, &QAbstractItemView::doubleClicked, this,
                [this] { registros::ExecutaTratando([this] { DBGrid14DblClick(); }); });
        connect(DBGrid14, &ui::DBGrid::titleClicked, this,
                [this](int c) { registros::ExecutaTratando([this, c] { DBGrid14TitleClick(c); }); });
        connect(BitBtn42, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { BitBtn42Click(); }); });
    }
    {
        // This page moves many subgroups at once, while the selection page above picks one parent
        // for the row in a panel. Several rows may be marked, because Button155Click gathers the
        // CODIGO of each selected one.
        TabSheet5_21 = new QWidget;
        TabSheet5_21->setObjectName(QStringLiteral("TabSheet5_21"));
        auto* lb = new QVBoxLayout(TabSheet5_21);
        PageControlTab5->addPage(TabSheet5_21, QStringLiteral("TabSheet5_21"));
        lb->addWidget(Titulo(TabSheet5_21, QStringLiteral("MUDA O GRUPO DOS SUB-GRUPOS ABAIXO SELECIONADOS")));
        auto* g = new QGroupBox(QStringLiteral(" NOVO GRUPO "), TabSheet5_21);
        g->setObjectName(QStringLiteral("GroupBoxNovoGrupo"));
        auto* h = new QHBoxLayout(g);
        EditNovoGrupo = new QLineEdit(g);
        EditNovoGrupo->setObjectName(QStringLiteral("EditNovoGrupo"));
        Button154 = Botao(g, "Button154", QStringLiteral("<<<"));
        Button155 = Botao(g, "Button155", QStringLiteral("altera"));
        h->addWidget(EditNovoGrupo);
        h->addWidget(Button154);
        h->addWidget(Button155);
        lb->addWidget(g);
        DBGridMudaGrupo = new ui::DBGrid(TabSheet5_21);
        DBGridMudaGrupo->setObjectName(QStringLiteral("DBGridMudaGrupo"));
        DBGridMudaGrupo->setMultiSelect(true);
        lb->addWidget(DBGridMudaGrupo, 1);
        BitBtn64 = Botao(TabSheet5_21, "BitBtn64", QStringLiteral("&Retornar"));
        lb->addWidget(BitBtn64, 0, Qt::AlignLeft);
        Button153 = Botao(PaginaMvaSubGr, "Button153", QStringLiteral("Muda Grupo"));
        PaginaMvaSubGr->BarraBotoes->insertWidget(PaginaMvaSubGr->BarraBotoes->count() - 1, Button153);
        const std::pair<QPushButton*, void (T::*)()> acoes[] = {{Button153, &T::Button153Click},
                                                               {Button154, &T::Button154Click},
                                                               {Button155, &T::Button155Click},
                                                               {BitBtn64, &T::BitBtn64Click}};
        for (const auto& [b, acao] : acoes) {
            const auto a = acao;
            connect(b, &QPushButton::clicked, this, [this, a] { registros::ExecutaTratando([this, a] { (this->*a)(); }); });
        }
    }

    // The protocols of an item.
    {
        TabSheet5_16 = new QWidget;
        TabSheet5_16->setObjectName(QStringLiteral("TabSheet5_16"));
        auto* lp = new QVBoxLayout(TabSheet5_16);
        PageControlTab5->addPage(TabSheet5_16, QStringLiteral("TabSheet5_16"));
        // This page is built by hand and not from Niveis(): its parent is the item page, but it is
        // no level of the tree and gets no path header.
        Definicao d = Registro("PROTOCOLOS DO ÍTEM ", "AA0147MVA_IT_PROTOC",
                               {Col("CODITEM", "CODIGO ÍTEM:", Literal::Inteiro, true),
                                Col("CODACORDO", "CÓDIGO ACORDO INTERESTADUAL:", Literal::Inteiro),
                                Col("CONTROLE", "CONTROLE:", Literal::Inteiro, true)},
                               "CODACORDO");
        d.rotuloChave = QStringLiteral("CODIGO:");
        d.rotuloRetorna = QStringLiteral("&Retornar");
        d.confirma = false;
        d.larguraMaxima = 0;
        NomesDosControles(d, "TabSheet5_16",
                          "DBGrid16 BitBtn44 Button71 Button72 Button73 Button74 GroupBoxItemProtoc BitBtn48 BitBtn49");
        TextosDeErro(d, "EditaDados_OpItemProtoc", "BitBtn48");
        d.consulta = [this](const QString& ordem) {
            return ConsultaDaLista(QStringLiteral("MostraProtocolosItemMva"), ordem);
        };
        auto* p = new CadastroPagina(d, TabSheet5_16);
        lp->addWidget(p, 1);
        NomeiaEdits(p, {QStringLiteral("EditCodProtoc"), QStringLiteral("EditItemProtoc"),
                        QStringLiteral("EditAcordoProtoc"), QStringLiteral("EditControleProtoc")});
        // Retornar goes back to the items.
        p->Pai = PaginaMvaItem;
        p->MotivoNaoExcluirAoAbrir = [](const QString& c) { return Modulo().MotivoNaoExcluirProtocItemMva(c); };
        p->MotivoNaoExcluir = [](const QString& c) { return Modulo().MotivoNaoExcluirProtocItemMva(c); };
        LabelAcordoProtoc = new QLabel(p->Painel);
        LabelAcordoProtoc->setObjectName(QStringLiteral("LabelAcordoProtoc"));
        p->AreaExtra->addWidget(LabelAcordoProtoc);
        // The agreement is picked in the agreement register.
        Button84 = Botao(p->Painel, "Button84", QStringLiteral("<<--- Atribui"));
        p->AreaExtra->addWidget(Button84);
        Button83 = Botao(p, "Button83", QStringLiteral("Consulta Acordos"));
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, Button83);
        connect(Button84, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button84Click(); }); });
        connect(Button83, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button83Click(); }); });
        p->DepoisDePreencher = [this, p](int op) {
            // A new link takes the item current in DBGrid23 and has no agreement yet, so the label
            // is cleared and the lookup skipped. For the other operations the label shows the text
            // of the agreement already in the field.
            if (op == 1) {
                p->Edit(QStringLiteral("CODITEM"))->setText(text::TextoParaJanela(CampoDaLinha(DBGrid23, "CODIGO")));
                LabelAcordoProtoc->clear();
                return;
            }
            qint64 acordo = 0;
            // The order of the two tests counts: acordo has a usable value only after LeCodigo
            // succeeds. Only a code that has a row goes on to Apl_ObtemAcordoInter; blank,
            // non-numeric and unknown codes all show the text 'Acordo não localizado'.
            const bool existe = LeCodigo(p->Edit(QStringLiteral("CODACORDO"))->text(), acordo) &&
                                ExisteCodigo("AA0148MVA_ACORDOS", acordo);
            LabelAcordoProtoc->setText(
                text::TextoParaJanela(existe ? Modulo().Apl_ObtemAcordoInter(QString::number(acordo)).TextoAcordo()
                                             : QStringLiteral("Acordo não localizado")));
        };
        // Index 1 is CODACORDO, the column checked below; index 0 would put the item's label into
        // the refusal.
        const QString rotulo = d.colunas.at(1).rotulo;
        p->Consistencia = [p, rotulo] {
            const QString recusa = RecusaPai("AA0148MVA_ACORDOS", rotulo, p->Edit(QStringLiteral("CODACORDO"))->text());
            if (!recusa.isEmpty()) throw registros::ErroCadastro(recusa);
            return true;
        };
        connect(p, &CadastroPagina::retorna, this, [this] { BitBtn44Click(); });
        PaginaItemProtoc = p;
        DBGrid16 = p->Grade;
    }

    // The item's protocol links go with it, in the deletion's transaction;
    // its reuse sets stay (they name the item they were saved from).
    const auto guardaItem = PaginaMvaItem->MotivoNaoExcluir;
    PaginaMvaItem->MotivoNaoExcluir = [this, guardaItem](const QString& c) {
        const int motivo = guardaItem(c);
        // The cleanup is attached only when the guard has nothing against the deletion and the
        // page has a table to attach it to. In either case the guard's answer is returned
        // unchanged.
        if (motivo == 0 && PaginaMvaItem->Tabela())
            PaginaMvaItem->Tabela()->BeforeDelete = [](fb::Table& t) {
                // The query uses the table's own database and transaction, which is what ties the
                // removal of the links to that of the item: a rollback brings back both.
                fb::Query q(t.database(), &t.transaction());
                q.setSql(QStringLiteral("DELETE FROM AA0147MVA_IT_PROTOC WHERE CODITEM = :CODITEM"));
                // Read inside BeforeDelete, while the row still exists; its CODIGO selects the
                // links to remove.
                q.ParamByName(QStringLiteral("CODITEM")).value = t.FieldByName(QStringLiteral("CODIGO")).value();
                q.ExecSQL();
            };
        return motivo;
    };
}

void TFrCadastrosApl2::LimpaEditaMvas() {
    for (QLineEdit* e : {Edit194, Edit195, Edit196, Edit89}) e->clear();
    registros::MarcaPreenchido(Edit194);
}

// ------------------------------------------------------------ operations

void TFrCadastrosApl2::Button69Click() { PaginaMvaVigencia->Operacao(1); }
// The operation numbers are the same on all pages: 1 Adiciona, 2 Altera, 3 Exclui, 4 Ver, in the
// order the buttons have in the controles strings of Niveis().
void TFrCadastrosApl2::Button79Click() { PaginaMvaVigencia->Operacao(2); }
void TFrCadastrosApl2::Button80Click() { PaginaMvaVigencia->Operacao(3); }
void TFrCadastrosApl2::Button9Click() { PaginaMvaVigencia->Operacao(4); }
void TFrCadastrosApl2::Button45Click() { PaginaMvaGr->Operacao(1); }
void TFrCadastrosApl2::Button46Click() { PaginaMvaGr->Operacao(2); }
void TFrCadastrosApl2::Button47Click() { PaginaMvaGr->Operacao(3); }
void TFrCadastrosApl2::Button34Click() { PaginaMvaGr->Operacao(4); }
void TFrCadastrosApl2::Button48Click() { PaginaMvaSubGr->Operacao(1); }
void TFrCadastrosApl2::Button49Click() { PaginaMvaSubGr->Operacao(2); }
void TFrCadastrosApl2::Button50Click() { PaginaMvaSubGr->Operacao(3); }
void TFrCadastrosApl2::Button35Click() { PaginaMvaSubGr->Operacao(4); }
void TFrCadastrosApl2::Button51Click() { PaginaMvaItem->Operacao(1); }
void TFrCadastrosApl2::Button52Click() { PaginaMvaItem->Operacao(2); }
void TFrCadastrosApl2::Button53Click() { PaginaMvaItem->Operacao(3); }
void TFrCadastrosApl2::Button58Click() { PaginaMvaItem->Operacao(4); }
void TFrCadastrosApl2::Button54Click() { PaginaMvaSubItem->Operacao(1); }
void TFrCadastrosApl2::Button55Click() { PaginaMvaSubItem->Operacao(2); }
void TFrCadastrosApl2::Button56Click() { PaginaMvaSubItem->Operacao(3); }
void TFrCadastrosApl2::Button59Click() { PaginaMvaSubItem->Operacao(4); }
void TFrCadastrosApl2::BitBtn37Click() { PaginaMvaVigencia->Salva(); }
void TFrCadastrosApl2::BitBtn38Click() { PaginaMvaVigencia->Desiste(); }
void TFrCadastrosApl2::BitBtn19Click() { PaginaMvaGr->Salva(); }
void TFrCadastrosApl2::BitBtn20Click() { PaginaMvaGr->Desiste(); }
void TFrCadastrosApl2::BitBtn21Click() { PaginaMvaSubGr->Salva(); }
void TFrCadastrosApl2::BitBtn22Click() { PaginaMvaSubGr->Desiste(); }
void TFrCadastrosApl2::BitBtn23Click() { PaginaMvaItem->Salva(); }
void TFrCadastrosApl2::BitBtn24Click() { PaginaMvaItem->Desiste(); }
void TFrCadastrosApl2::BitBtn25Click() { PaginaMvaSubItem->Salva(); }
void TFrCadastrosApl2::BitBtn26Click() { PaginaMvaSubItem->Desiste(); }
void TFrCadastrosApl2::EditaDados_OpMvaVigencia() { PaginaMvaVigencia->EditaDados(); }
void TFrCadastrosApl2::EditaDados_OpMvaGr() { PaginaMvaGr->EditaDados(); }
void TFrCadastrosApl2::EditaDados_OpMvaSubGr() { PaginaMvaSubGr->EditaDados(); }
void TFrCadastrosApl2::EditaDados_OpMvaItem() { PaginaMvaItem->EditaDados(); }
void TFrCadastrosApl2::EditaDados_OpMvaSubItem() { PaginaMvaSubItem->EditaDados(); }
bool TFrCadastrosApl2::ConsisteDados_OpMvaVigencia() { return true; }
// The levels with a parent run the hook from MontaPaginasMva. A missing parent shows up as an
// ErroCadastro exception, not as false, so a caller has to be ready for the throw.
bool TFrCadastrosApl2::ConsisteDados_OpMvaGr() { return PaginaMvaGr->Consistencia(); }
bool TFrCadastrosApl2::ConsisteDados_OpMvaSubGr() { return PaginaMvaSubGr->Consistencia(); }
bool TFrCadastrosApl2::ConsisteDados_OpMvaItem() { return PaginaMvaItem->Consistencia(); }
bool TFrCadastrosApl2::ConsisteDados_OpMvaSubItem() { return PaginaMvaSubItem->Consistencia(); }

// --------------------------------------------------------- walking down

void TFrCadastrosApl2::DBGrid44DblClick() {
    ExigeLinha(DBGrid44);
    const auto campo = [this](const char* c) { return Rotinasgerais::Trim(CampoDaLinha(DBGrid44, c)); };
    // The text is put together before MostraGruposMva runs, so it describes the row that was
    // double-clicked whatever the list operation does next.
    const QString cabecalho = QStringLiteral(" vigencia de ") + campo("DATA_INICIO") + QStringLiteral(" a ") +
                              campo("DATA_FIM") + QStringLiteral("  /  ") + campo("DESCRICAO");
    MostraGruposMva(QString());
    // All four pages below receive the line at once, so going further down needs no second reading
    // of the vigency.
    for (QLabel* r : LinhaVigencia) r->setText(text::TextoParaJanela(cabecalho));
}

void TFrCadastrosApl2::DBGrid21DblClick() {
    ExigeLinha(DBGrid21);
    MostraSubGruposMva(QString());
    // Fills the group line of the subgroup, item and subitem pages together. The vigency line
    // above it was already set by DBGrid44DblClick.
    for (QLabel* r : LinhaGrupo) r->setText(text::TextoParaJanela(CampoDaLinha(DBGrid21, "DESCRICAO")));
    LinhaAnexoSubGr->setText(text::TextoParaJanela(CampoDaLinha(DBGrid21, "ITEM_ANEXO1")));
}

void TFrCadastrosApl2::DBGrid22DblClick() {
    ExigeLinha(DBGrid22);
    MostraItensMva(QString());
    for (QLabel* r : LinhaSubGrupo) r->setText(text::TextoParaJanela(CampoDaLinha(DBGrid22, "DESCRICAO")));
    // The two references are joined with a dash: 14 and 14.1 give '14  -  14.1'. A blank reference
    // leaves the dash in place, so the position still tells which level a value belongs to.
    LinhaAnexoItens->setText(text::TextoParaJanela(CampoDaLinha(DBGrid21, "ITEM_ANEXO1") + QStringLiteral("  -  ") +
                             CampoDaLinha(DBGrid22, "ITEM_ANEXO1")));
    // Clears the target code typed while another subgroup's items were shown, so it cannot be
    // applied to the new list by habit.
    Edit198->clear();
}

void TFrCadastrosApl2::DBGrid23DblClick() {
    MostraSubItensMva(QString());
    // Three references this time, group, subgroup and item, for example '14  -  14.1  -  14.1.4'.
    // Each is read from its own level's grid, so the lists above must still be open.
    Label407->setText(text::TextoParaJanela(CampoDaLinha(DBGrid21, "ITEM_ANEXO1") + QStringLiteral("  -  ") +
                      CampoDaLinha(DBGrid22, "ITEM_ANEXO1") + QStringLiteral("  -  ") +
                      CampoDaLinha(DBGrid23, "ITEM_ANEXO1")));
    Label35->setText(text::TextoParaJanela(CampoDaLinha(DBGrid23, "DESCRICAO")));
}

void TFrCadastrosApl2::Button142Click() { DBGrid23DblClick(); }

// This is the end of the walk: the choice is gathered from the current row of each of the five
// lists, then the window closes with a result.
void TFrCadastrosApl2::DBGrid24DblClick() {
    // An empty subitem list chooses nothing: the window stays open.
    if (LinhaNula(DBGrid24)) return;
    // Clearing first keeps values of an earlier choice out of whatever the loads below do not set.
    MvaSelecionado.Limpa();
    // DadosDe may return null and is dereferenced here, so the upper lists have to be open. The
    // walk keeps them so: each Retornar releases only its own page and then leaves it.
    MvaSelecionado.CarregaVigencia(*DadosDe(DBGrid44));
    MvaSelecionado.CarregaGrupo(*DadosDe(DBGrid21));
    MvaSelecionado.CarregaSubGrupo(*DadosDe(DBGrid22));
    // The row of DBGrid23 feeds two parts of the selection, this one and the item on the next
    // line.
    MvaSelecionado.CarregaSubSubGrupo(*DadosDe(DBGrid23));
    MvaSelecionado.CarregaItem(*DadosDe(DBGrid23));
    MvaSelecionado.CarregaSubItem(*DadosDe(DBGrid24));
    MvaSelecionado.CodMva = CampoDaLinha(DBGrid24, "CODIGO");
    MvaSelecionado.DescMva = CampoDaLinha(DBGrid24, "DESCRICAO");
    MvaSelecionado.ok = true;
    // The lists are released only after everything has been copied, because the loads above read
    // straight from their queries. The vigency page is not among those released.
    for (CadastroPagina* p : {PaginaMvaGr, PaginaMvaSubGr, PaginaMvaItem, PaginaMvaSubItem}) p->Libera();
    // Result 1 means an MVA was chosen; BitBtn36Click closes with 2 and chooses nothing. Whoever
    // opens the window can tell the two apart by this number.
    done(1);
}

// For all five levels a title click becomes an order: the column's field name is passed to the
// refresh of that same list.
void TFrCadastrosApl2::DBGrid44TitleClick(int c) { AtualizaVigenciasMva(DBGrid44->Column(c).FieldName()); }
void TFrCadastrosApl2::DBGrid21TitleClick(int c) { AtualizaGruposMva(DBGrid21->Column(c).FieldName()); }
void TFrCadastrosApl2::DBGrid22TitleClick(int c) { AtualizaSubGruposMva(DBGrid22->Column(c).FieldName()); }
void TFrCadastrosApl2::DBGrid23TitleClick(int c) { AtualizaItensMva(DBGrid23->Column(c).FieldName()); }
void TFrCadastrosApl2::DBGrid24TitleClick(int c) { AtualizaSubItensMva(DBGrid24->Column(c).FieldName()); }

// ------------------------------------------------------------ going up

void TFrCadastrosApl2::BitBtn36Click() {
    // Leaving from the top level does not touch MvaSelecionado, so only the result code 2 marks
    // the lack of a choice.
    PaginaMvaVigencia->Libera();
    done(2);
}
void TFrCadastrosApl2::BitBtn15Click() {
    // Going up runs no query: the level above was left open on the way down and shows the row it
    // was on. The other three Retornar handlers below follow the same pattern, each releasing its
    // own list before the page changes.
    PaginaMvaGr->Libera();
    PageControlTab5->setActivePage(TabSheet5_1);
}
void TFrCadastrosApl2::BitBtn16Click() {
    PaginaMvaSubGr->Libera();
    PageControlTab5->setActivePage(TabSheet5_2);
}
void TFrCadastrosApl2::BitBtn17Click() {
    PaginaMvaItem->Libera();
    PageControlTab5->setActivePage(TabSheet5_3);
}
void TFrCadastrosApl2::BitBtn18Click() {
    PaginaMvaSubItem->Libera();
    PageControlTab5->setActivePage(TabSheet5_4);
}

// ------------------------------------------------------------ subgroups

void TFrCadastrosApl2::Button156Click() { AtribuiAnexo1SubGrupo(); }

void TFrCadastrosApl2::AtribuiAnexo1SubGrupo() {
    // Needed first because the WHERE clause takes its key from the current row; with no row
    // toLongLong would turn the blank text into 0.
    ExigeLinha(DBGrid22);
    Modulo().EnviaComandoDb(QStringList{
        QStringLiteral("UPDATE ") + QLatin1String(kSubGrupos),
        QStringLiteral("SET ITEM_ANEXO1 = ") + Rotinasgerais::TrataStringFirebird(Edit104->text()),
        QStringLiteral("WHERE CODIGO = ") + QString::number(CampoDaLinha(DBGrid22, "CODIGO").toLongLong())});
    // The list is read again so that the new reference shows. The order passed is empty, not the
    // one of the last title click.
    AtualizaSubGruposMva(QString());
}

// ----------------------------------------------------------------- items

void TFrCadastrosApl2::Button61Click() {
    const TInfMva_2 mva = Modulo().ObtemDadosMvaApl_2(CampoDaLinha(DBGrid23, "CODIGO"));
    // When the lookup finds nothing usable, no window opens and no message is given.
    if (mva.Ok()) mva.MostraDados();
}

void TFrCadastrosApl2::Button62Click() {
    const TInfMva mva = Modulo().ObtemDadosMvaApl(CampoDaLinha(DBGrid24, "CODIGO"));
    if (mva.Ok()) mva.MostraDados();
}

// Adds an item under the current subgroup with the subgroup's own description and annex reference,
// so a subgroup without finer items can still carry subitems. NCM_ANEXO1 receives the fixed text
// xx.
void TFrCadastrosApl2::Button152Click() {
    ExigeLinha(DBGrid22);
    Tdmarquivosapl& dm = Modulo();
    const int codigo = dm.ProximoCodigo(QLatin1String(kItens));
    // The values follow the order of the column names: code, subgroup, description, reference, NCM
    // text. Each value but the last brings its own comma, so a new column needs a name in the
    // first half, a value in the second and the commas moved to match.
    dm.EnviaComandoDb(QStringList{
        QStringLiteral("INSERT INTO ") + QLatin1String(kItens) + QStringLiteral(" ( "), QStringLiteral("CODIGO,"),
        QStringLiteral("CODSUBGRUPO,"), QStringLiteral("DESCRICAO,"), QStringLiteral("ITEM_ANEXO1,"),
        QStringLiteral("NCM_ANEXO1"), QStringLiteral(") VALUES ("), QString::number(codigo) + QLatin1Char(','),
        QString::number(CampoDaLinha(DBGrid22, "CODIGO").toLongLong()) + QLatin1Char(','),
        Rotinasgerais::TrataStringFirebird(CampoDaLinha(DBGrid22, "DESCRICAO")) + QLatin1Char(','),
        Rotinasgerais::TrataStringFirebird(CampoDaLinha(DBGrid22, "ITEM_ANEXO1")) + QLatin1Char(','),
        Rotinasgerais::TrataStringFirebird(QStringLiteral("xx")), QStringLiteral(")")});
    // The item list is loaded again so that the new row appears under the subgroup.
    MostraItensMva(QString());
}

namespace {

// The items' list as its export writes it: a heading, then
// CODIGO;CODSUBGRUPO;DESCRICAO;ITEM_ANEXO1 a line, quoted or not (NCM_ANEXO1
// after, not read); a line may leave out the annex reference. CODIGO and
// the subgroup are not read back: each row goes under the subgroup chosen.
const text::LeiauteRegistros& LeiauteItensMva() {
    // Built once, at the first call. Because it sits inside the function, kImportacaoItensMva can
    // use it during static initialization without depending on the order of the file's globals.
    static const text::LeiauteRegistros l = [] {
        text::LeiauteRegistros r;
        r.aspas = true;
        r.cabecalho = 1;
        // Extra fields are accepted so that the fifth one of the export, NCM_ANEXO1, does not get
        // a line refused.
        r.camposAMais = true;
        // The position in this list is the index LeItensMva reads by: DESCRICAO is 2 and
        // ITEM_ANEXO1 is 3. Inserting a field before them shifts both.
        r.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true),
                    text::CampoTexto(QStringLiteral("CODSUBGRUPO"), 0, true),
                    text::CampoTexto(QStringLiteral("DESCRICAO"), 1000, true),
                    text::CampoTexto(QStringLiteral("ITEM_ANEXO1"), 100, true)};
        // Three fields are enough: '7;3;DISCOS' is a complete line without a reference, while
        // '7;3' is too short.
        r.minimo = 3;
        return r;
    }();
    return l;
}

struct ItensMvaLidos {
    QList<std::pair<QString, QString>> itens;  // DESCRICAO, ITEM_ANEXO1
    // Warnings do not stop an import; they are added on a new line to the closing message.
    QString aviso;
};

// The list read whole: false when it cannot be opened; raises the refusal
// of every bad line (a NUL in the heading too), nothing taken.
bool LeItensMva(const QString& arquivo, ItensMvaLidos& r) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiauteItensMva(), lido)) return false;
    // The heading is never stored, but a NUL in it is still a broken file.
    QStringList recusas;
    if (!lido.Relatorio.Utf16() && !lido.Relatorio.LinhasComNul().isEmpty() &&
        lido.Relatorio.LinhasComNul().first().linha == 1)
        recusas << text::AvisoLinhaComNul(1, lido.Relatorio.LinhasComNul().first().posicao);
    // The refusal of the heading is placed first, so the summary follows the order of the file.
    recusas << lido.Recusas;
    // The throw comes before r is assigned, so the caller's structure keeps its former content and
    // no partial list gets out. A false result is left for the one case of a file that could not
    // be opened.
    if (!recusas.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo +
                                      QStringLiteral(" recusado, nada foi gravado:\n") + text::ResumoRecusas(recusas));
    // Starting from an empty structure keeps the rows of an earlier read from mixing with these.
    r = ItensMvaLidos();
    for (const text::Registro& l : std::as_const(lido.Registros)) r.itens.append({l.Texto(2), l.Texto(3)});
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    return true;
}

// The list in the list of imports of delimited files.
const bool kImportacaoItensMva = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("ítens de MVA da aplicação: importa CSV");
    i.leiaute = LeiauteItensMva();
    i.cabecalho = "CODIGO;CODSUBGRUPO;DESCRICAO;ITEM_ANEXO1;NCM_ANEXO1\r\n";
    // The byte C0 is À in Latin-1, as the expected text on the next line shows. The blank after it
    // also ends the escape: a D placed directly behind would be read as another hexadecimal digit.
    // The codes 7 and 3 are missing from the expected text because they are not taken from the
    // file.
    i.linhaBoa = "7;3;DISCOS DE FREIO \xC0 DISCO;14.1.4";
    i.gravadoBom = QStringLiteral("DISCOS DE FREIO À DISCO|14.1.4");
    // Reads through the same LeItensMva as the button, but writes to no table: the rows are only
    // listed in r.gravados as description, bar and reference, the form used by gravadoBom.
    i.importa = text::ImportaRecusando<registros::ErroCadastro>([](const QString& arquivo, text::ResultadoImportacao& r) {
        ItensMvaLidos lidos;
        if (!LeItensMva(arquivo, lidos)) {
            r.mensagem = QStringLiteral("arquivo não pode ser aberto");
            return;
        }
        // A file that is well formed but holds no item is not accepted here, although its message
        // still reports 0 records.
        r.aceito = !lidos.itens.isEmpty();
        r.mensagem = QStringLiteral("Importado ") + QString::number(lidos.itens.size()) +
                     QStringLiteral(" registros") + (lidos.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lidos.aviso);
        for (const auto& [descricao, anexo] : std::as_const(lidos.itens))
            r.gravados << descricao + QLatin1Char('|') + anexo;
    });
    return text::RegistraImportacao(i);
}();

}  // namespace

void TFrCadastrosApl2::Button209Click() {
    // The subgroup is noted at the start, before any dialog, and all rows go under it. A blank
    // value does not get further, because ExigeLinha on the next line throws.
    const QString subgrupo = CampoDaLinha(DBGrid22, "CODIGO");
    ExigeLinha(DBGrid22);
    Tdmarquivosapl& dm = Modulo();
    ui::FileDialog& dialogo = dm.OpenDialog1;
    dialogo.InitialDir = Rotinasgerais::PastaExportaExcel();
    dialogo.FileName = QStringLiteral("EXPORTA_ITENS_MVA.CSV");
    if (!dialogo.Execute()) return;
    ArquivoImporta = dialogo.FileName;
    // Existence and opening are tested apart so that each failure has its own message.
    if (!Rotinasgerais::ExisteArquivo(ArquivoImporta)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + ArquivoImporta + QStringLiteral(" não existe"));
        return;
    }
    // Every line is read and checked before the question; a last line
    // without its end is read as the others and named in the summary.
    ItensMvaLidos lidos;
    // False covers only a file that cannot be opened; bad lines leave LeItensMva as an exception,
    // which also ends the import before the question.
    if (!LeItensMva(ArquivoImporta, lidos)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + ArquivoImporta + QStringLiteral(" não pode ser aberto"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + ArquivoImporta)) return;
    // The same test as in ExisteCodigo, made here because the command below dereferences both
    // pointers.
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();
    // One command serves all rows and is only executed again with new values. NCM_ANEXO1 is not
    // named, so it gets whatever the table gives an omitted column.
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + QLatin1String(kItens) +
                                QStringLiteral(" (CODIGO, CODSUBGRUPO, DESCRICAO, ITEM_ANEXO1) VALUES (?, ?, ?, ?)"));
    const qint64 pai = subgrupo.toLongLong();
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + ArquivoImporta + QStringLiteral(" não importado"), [&] {
        // A new CODIGO is asked for with each row, since the code in the file is ignored. A blank
        // description or reference goes in as the empty value made by Texto, not as blanks.
        for (const auto& [descricao, anexo] : std::as_const(lidos.itens))
            insere.Execute({Inteiro(dm.ProximoCodigo(QLatin1String(kItens))), Inteiro(pai), Texto(descricao),
                            Texto(anexo)});
    });
    // Reached only when the unit ended without an exception, so the count in the message is that
    // of rows stored.
    MostraItensMva(QString());
    ui::dialogs().Message(QStringLiteral("Operação concluída. Importado ") + QString::number(lidos.itens.size()) +
                          QStringLiteral(" registros") + (lidos.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lidos.aviso));
}

void TFrCadastrosApl2::Button224Click() {
    // The target code is asked for before the selection is examined, and the focus goes to the
    // empty edit.
    if (Rotinasgerais::Trim(Edit198->text()).isEmpty()) {
        ui::dialogs().Message(QStringLiteral("indique o novo codigo de subgrupo"));
        Edit198->setFocus();
        return;
    }
    QStringList codigos;
    // One call gives two forms of the same selection: lista is the text shown in the question,
    // codigos the separate keys that are sent in blocks.
    const QString lista = Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid23, QStringLiteral("CODIGO"), codigos);
    if (codigos.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione uma ou mais linha abaixo para nele aplicar a alteração"));
        return;
    }
    // A blank, unknown or non-numeric subgroup throws inside this call, so the reload and the
    // message below are skipped.
    MoveEmBloco(kItens, "CODSUBGRUPO", kSubGrupos, QStringLiteral("Cod. Novo Subgrupo"), Edit198->text(), lista,
                codigos);
    MostraItensMva(QString());
    ui::dialogs().Message(QStringLiteral("concluído"));
}

// ------------------------------------------------------ change of parent

namespace {

// The panel field and the page of a mode of the selection page; false for a
// mode outside 1 to 4.
bool DestinoMudaGrupo(T& w, int modo, QLineEdit*& campo, QWidget*& pagina) {
    // The modes climb the tree from the leaf: 1 gives a subitem another item, 2 an item another
    // subgroup, 3 a subgroup another group, 4 a group another vigency. The names in
    // DBGrid14TitleClick follow the same numbering. For any other mode campo and pagina are left
    // as they came.
    switch (modo) {
    case 1:
        campo = w.PaginaMvaSubItem->Edit(QStringLiteral("CODITEM"));
        pagina = w.TabSheet5_5;
        return true;
    case 2:
        campo = w.PaginaMvaItem->Edit(QStringLiteral("CODSUBGRUPO"));
        pagina = w.TabSheet5_4;
        return true;
    case 3:
        campo = w.PaginaMvaSubGr->Edit(QStringLiteral("CODGRUPO"));
        pagina = w.TabSheet5_3;
        return true;
    case 4:
        campo = w.PaginaMvaGr->Edit(QStringLiteral("CODVIGENCIA"));
        pagina = w.TabSheet5_2;
        return true;
    default:
        return false;
    }
}

// Being declared noreturn, it lets the callers go on to use campo and pagina after the mode test
// without checking them for null.
[[noreturn]] void ModoInvalido(const char* rotina, int modo) {
    throw registros::ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastrosApl2::") + QLatin1String(rotina) +
                                  QStringLiteral("(TObject *): Variável \"VoltaSelecionaMudaGrupo\" com conteúdo não "
                                                 "previsto (") +
                                  QString::number(modo) + QLatin1Char(')'));
}

}  // namespace

void TFrCadastrosApl2::Button206Click() { SelecionaMudaItemSubItem(QString()); }
void TFrCadastrosApl2::Button205Click() { SelecionaMudaSubGrupoItem(QString()); }
void TFrCadastrosApl2::Button204Click() { SelecionaMudaGrupoSubGrupo(QString()); }
void TFrCadastrosApl2::Button211Click() { SelecionaMudaVigenciaGrupo(QString()); }

void TFrCadastrosApl2::DBGrid14DblClick() {
    // The code is read before the grid is released, while the chosen row is still there.
    CodigoSelecionadoMudaGrupo = CampoDaLinha(DBGrid14, "CODIGO").toInt();
    Modulo().LiberaGrade(DBGrid14);
    QLineEdit* campo = nullptr;
    QWidget* pagina = nullptr;
    if (!DestinoMudaGrupo(*this, VoltaSelecionaMudaGrupo, campo, pagina)) ModoInvalido("DBGrid14DblClick", VoltaSelecionaMudaGrupo);
    // Choosing a row only fills the panel's field; nothing is written to the database here. The
    // new parent is stored when the page is saved, and the page's Consistencia hook looks it up
    // again.
    campo->setText(QString::number(CodigoSelecionadoMudaGrupo));
    PageControlTab5->setActivePage(pagina);
}

void TFrCadastrosApl2::DBGrid14TitleClick(int) {
    static const char* const kAtualiza[] = {"AtualizaMudaItemSubItem", "AtualizaMudaSubGrupoItem",
                                            "AtualizaMudaGrupoSubGrupo", "AtualizaMudaVigenciaGrupo"};
    // The range is tested before the mode is used as an index: mode 1 takes entry 0 and mode 4
    // entry 3, so 0 or 5 would read outside the array.
    if (VoltaSelecionaMudaGrupo < 1 || VoltaSelecionaMudaGrupo > 4) ModoInvalido("BitBtn42Click", VoltaSelecionaMudaGrupo);
    ExecutaAtualiza(QLatin1String(kAtualiza[VoltaSelecionaMudaGrupo - 1]), QString());
}

void TFrCadastrosApl2::BitBtn42Click() {
    QLineEdit* campo = nullptr;
    QWidget* pagina = nullptr;
    // campo is fetched only because the helper returns both. Retornar does not write to it, so the
    // panel keeps the parent code it had before the selection page was opened.
    if (!DestinoMudaGrupo(*this, VoltaSelecionaMudaGrupo, campo, pagina)) ModoInvalido("BitBtn42Click", VoltaSelecionaMudaGrupo);
    Modulo().LiberaGrade(DBGrid14);
    PageControlTab5->setActivePage(pagina);
}

void TFrCadastrosApl2::Button153Click() {
    // The group is the one current in DBGrid21, the list above the subgroups. Without a current
    // row toInt gives 0 and the text passed is 0.
    MostraMudaGrupoSubGrupos(QString::number(CampoDaLinha(DBGrid21, "CODIGO").toInt()), QString());
}

void TFrCadastrosApl2::Button154Click() {
    const TInfMvaGrupo grupo = FrConsultaAplJanela().SelecionaGrupoMva();
    if (grupo.ok) grupo.MostraDados();
}

void TFrCadastrosApl2::Button155Click() {
    QStringList codigos;
    // Here the selection is tested before the typed group, so with both missing the user is told
    // of the rows first.
    const QString lista = Rotinasfirebird::MontaFiltroLinhasGrid(DBGridMudaGrupo, QStringLiteral("CODIGO"), codigos);
    if (codigos.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione uma ou mais linha abaixo para nele aplicar a alteração"));
        return;
    }
    if (Rotinasgerais::Trim(EditNovoGrupo->text()).isEmpty()) {
        ui::dialogs().Message(QStringLiteral("informe acima um codigo de grupo para substituir o grupo atual"));
        return;
    }
    // The same routine as for the items, one level higher: CODGRUPO changes, the new code must
    // exist among the groups, and a refusal throws before the lines below.
    MoveEmBloco(kSubGrupos, "CODGRUPO", kGrupos, QStringLiteral("NOVO GRUPO"), EditNovoGrupo->text(), lista, codigos);
    MostraSubGruposMva(QString());
    ui::dialogs().Message(QStringLiteral("concluído"));
}

void TFrCadastrosApl2::BitBtn64Click() {
    Modulo().LiberaGrade(DBGridMudaGrupo);
    // Two page controls are nested here: the subgroup sheet can be seen only if TabSheet5, which
    // contains the inner control, is the active page of the outer one.
    PageControl1->setActivePage(TabSheet5);
    PageControlTab5->setActivePage(TabSheet5_3);
}

// ------------------------------------------------------ protocols of an item

void TFrCadastrosApl2::Button65Click() {
    // The protocols hang on one item, so a current row is required. The same row of DBGrid23 later
    // supplies CODITEM when a link is added on that page.
    ExigeLinha(DBGrid23);
    MostraProtocolosItemMva(1, CampoDaLinha(DBGrid23, "CODIGO"), QString());
}
void TFrCadastrosApl2::Button71Click() { PaginaItemProtoc->Operacao(1); }
void TFrCadastrosApl2::Button72Click() { PaginaItemProtoc->Operacao(2); }
void TFrCadastrosApl2::Button73Click() { PaginaItemProtoc->Operacao(3); }
void TFrCadastrosApl2::Button74Click() { PaginaItemProtoc->Operacao(4); }
void TFrCadastrosApl2::BitBtn48Click() { PaginaItemProtoc->Salva(); }
void TFrCadastrosApl2::BitBtn49Click() { PaginaItemProtoc->Desiste(); }
void TFrCadastrosApl2::EditaDados_OpItemProtoc() { PaginaItemProtoc->EditaDados(); }
// Checks only the agreement code; CODITEM is filled from the item list and has no test in this
// hook. As with the tree pages, a refusal is thrown.
bool TFrCadastrosApl2::ConsisteDados_OpItemProtoc() { return PaginaItemProtoc->Consistencia(); }

void TFrCadastrosApl2::BitBtn44Click() {
    // Only the protocol list is released. The items stay loaded, so their page returns on the row
    // it was left on.
    PaginaItemProtoc->Libera();
    PageControlTab5->setActivePage(TabSheet5_4);
}
