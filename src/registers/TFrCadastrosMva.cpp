// The company MVA tables of the audit register window, validity to subitem
// (AUD_100MVA_VIGENCIA, AUD_101MVA_GR, AUD_102MVA_SUBGR, AUD_103MVA_ITENS,
// AUD_103MVA_SUBITENS): the register editing of the five levels, "Passa TXT"
// of the current validity and the subitem pick that ends the window with OK.
//
// Every level keeps the row its panel was filled from; a parent code typed
// after "< Altera" must name an existing parent, checked before anything is
// written; a subitem needs its margin (a typed amount) and its description.

#include "registers/TFrCadastros.h"
#include "common/PerguntaSeAbre.h"

#include "records/Geralbrevanton.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "records/Aberturas.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "mva/TFrConsultas4.h"
#include "fb/Query.h"
#include "records/Geralbrevanton_2.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "registers/Dmodarquivoscomum.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"

using registros::CadastroPagina;
using registros::Definicao;
using registros::ErroCadastro;

namespace {

// Gives the shared query module, or throws ErroCadastro when the pointer is null, so callers get a
// reference they need not test. The lambdas of MontaExtrasMva call it at the moment they run
// instead of keeping the reference, which repeats the null check at each use.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

// The panels of the levels below the validity write a blank text as an
// empty text.
void TextosVazios(Definicao& d) {
    // The loop variable is a reference, so the flag lands in the definition itself; a copy would
    // be thrown away. Columns whose literal is not Texto keep their own treatment of a blank.
    for (registros::Coluna& c : d.colunas)
        if (c.literal == registros::Literal::Texto) c.vazioComoTexto = true;
}

// Shared settings of the four levels below the validity. It must run when d already has its
// columns, because TextosVazios walks d.colunas at once: a column added later would miss the
// blank-text rule. The two char pointers are read as UTF-8, so accented labels have to be stored
// that way in the source.
void Nivel(Definicao& d, const char* painel, const char* chave) {
    d.tituloPainel = QString::fromUtf8(painel);
    d.rotuloChave = QString::fromUtf8(chave);
    // The question of these levels is the one MontaExtrasMva puts in PerguntaPropria, with a
    // wording that depends on the operation.
    d.confirma = false;
    d.focoAdiciona = d.focoAltera = QStringLiteral("DESCRICAO");
    TextosVazios(d);
}

// Whether the table holds a row with this CODIGO (a whole number).
bool Existe(const QString& tabela, const QString& codigo) {
    // The code goes into the SQL through InteiroSql, not as a bound parameter. Both callers,
    // ConferePai and Button224Click, first convert the text with toLongLong and call this only
    // when that succeeded, so text such as "12a" does not reach the query.
    fb::Query q(*Modulo().db(), Modulo().tr());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE CODIGO = ") +
             consulta::InteiroSql(codigo));
    q.Open();
    // A COUNT without GROUP BY returns exactly one row, so the first field can be read without
    // testing for the end: 0 means the code is absent.
    const bool existe = q.Fields(0).AsInteger() > 0;
    q.Close();
    return existe;
}

// The parent code in the panel names a row of the parent table; otherwise
// the save is refused naming the code.
void ConferePai(CadastroPagina* p, const char* coluna, const QString& tabelaPai) {
    // TextoCampo takes a position, not a name, so the column is first looked up in the definition,
    // by exact name. The name passed must be one of the page's columns; -1 marks a name that was
    // not found.
    const int i = [&] {
        for (int k = 0; k < p->definicao().colunas.size(); ++k)
            if (p->definicao().colunas[k].nome == QLatin1String(coluna)) return k;
        return -1;
    }();
    const QString rotulo = p->definicao().colunas.value(i).rotulo;
    const QString codigo = Rotinasgerais::Trim(p->TextoCampo(i));
    // A blank code gets its own message, asking for the field by its label, before the test for
    // existence. It thus never turns into a "não existe" text with no code in it.
    if (codigo.isEmpty()) throw ErroCadastro(QStringLiteral("informe o ") + rotulo);
    bool ok = false;
    codigo.toLongLong(&ok);
    // Text that is not a whole number and a number without a row end in the same refusal. With
    // "12a" the conversion fails and the short circuit skips the query; with "999" the query runs
    // and counts 0.
    if (!ok || !Existe(tabelaPai, codigo))
        throw ErroCadastro(rotulo + QStringLiteral(" ") + codigo + QStringLiteral(" não existe"));
}

}  // namespace

// ----------------------------------------------------------- definitions

void TFrCadastros::DefineVigenciasMva(Definicao& d) {
    // The validity does not go through Nivel: it has its own button labels, opens with the focus
    // on the start date, and leaves both confirma and the treatment of blank texts as the
    // definition already had them.
    d.tituloPainel = QStringLiteral(" dados do grupo ");
    d.rotuloChave = QStringLiteral("Código");
    d.rotulosOkAB = {QStringLiteral("Adicionar"), QStringLiteral("Alterar"), QStringLiteral("Excluir")};
    d.focoAdiciona = d.focoAltera = QStringLiteral("DATA_INICIO");
}

void TFrCadastros::DefineGruposMva(Definicao& d) { Nivel(d, " dados do grupo ", "Código"); }
void TFrCadastros::DefineSubgruposMva(Definicao& d) { Nivel(d, " dados do subgrupo ", "Codigo"); }
void TFrCadastros::DefineItensMva(Definicao& d) {
    Nivel(d, " dados do subgrupo ", "Codigo");
    d.atualizaMantendoLinha = true;
}
void TFrCadastros::DefineSubitensMva(Definicao& d) {
    Nivel(d, " dados do subítem ", "Codigo");
    d.atualizaMantendoLinha = true;
}

// ------------------------------------------------------------- the levels

void TFrCadastros::MontaExtrasMva() {
    using Guarda = int (Tdmarquivos::*)(const QString&);
    // Two wordings of one refusal, each carrying the reason number: the first for a deletion
    // refused while saving, the second for one refused when the operation is opened.
    const auto recusa = [](int motivo, bool aoSalvar) {
        return aoSalvar ? QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo)
                        : QStringLiteral("este registro não pode ser excluido por motivo (") + QString::number(motivo) +
                              QStringLiteral(")");
    };
    // The outer lambda captures by reference, which is fine because it is called only inside this
    // method. The one it stores in the page outlives the method, so it copies the member pointer g
    // and asks Modulo() for the object when it runs.
    const auto guarda = [&](CadastroPagina* p, Guarda g) {
        p->MotivoNaoExcluirAoAbrir = [g](const QString& chave) { return (Modulo().*g)(chave); };
        p->TextoRecusa = recusa;
    };
    guarda(PaginaVigenciasMva, &Tdmarquivos::MotivoNaoExcluirMvaVigencia);
    guarda(PaginaGruposMva, &Tdmarquivos::MotivoNaoExcluirMvaGrupo);
    guarda(PaginaSubgruposMva, &Tdmarquivos::MotivoNaoExcluirMvaSubGrupo);
    guarda(PaginaItensMva, &Tdmarquivos::MotivoNaoExcluirMvaItem);
    guarda(PaginaSubitensMva, &Tdmarquivos::MotivoNaoExcluirMvaSubItem);
    // The validity's guard is asked again by the save.
    PaginaVigenciasMva->MotivoNaoExcluir = [](const QString& chave) { return Modulo().MotivoNaoExcluirMvaVigencia(chave); };

    // Validities: the dates read as dates, the end not before the start.
    PaginaVigenciasMva->AntesDeGravar = [this](int op) {
        // Operations are numbered 1 inclusion, 2 alteration, 3 exclusion, the order of the label
        // lists below. A deletion writes no dates, so it is let through without comparing them.
        if (op != 1 && op != 2) return;
        // Positions 0 and 1 are the start and end dates: the definition of the validities must
        // keep them as its first two columns, or this check would compare other fields.
        const QString inicio = Rotinasgerais::Trim(PaginaVigenciasMva->TextoCampo(0));
        const QString fim = Rotinasgerais::Trim(PaginaVigenciasMva->TextoCampo(1));
        // With either date blank there is nothing to compare, so this check does not make the
        // dates mandatory.
        if (inicio.isEmpty() || fim.isEmpty()) return;
        // The texts are turned into dates first, since comparing them as text would put 02/01/2025
        // after 01/12/2025. The comparison is strict, so a validity that starts and ends on the
        // same day is accepted.
        if (text::StrToDate(fim) < text::StrToDate(inicio))
            throw ErroCadastro(QStringLiteral("a Data Fim (") + fim + QStringLiteral(") é anterior à Data Início (") +
                               inicio + QStringLiteral(")"));
    };

    // The levels below: the parent code locked until "< Altera", the
    // operation labels, the checks and the questions.
    struct Nivel {
        // One row per level. Inside this method the struct's name hides the free function Nivel
        // used by the definitions. The field altera holds the address of the window's button
        // pointer, so that the loop can fill it in, and gradePai is the grid of the level above,
        // where a new row finds its parent.
        CadastroPagina* pagina;
        ui::DBGrid* gradePai;
        const char* colunaPai;
        const char* tabelaPai;
        QPushButton** altera;
        const char* nomeAltera;
        bool perguntaInclusao;
        QStringList rotulos;
    };
    // The position in the list is the operation number minus one: operation 2 takes index 1,
    // "ALTERAÇÃO". A new list has to keep this order.
    const QStringList maiusculas{QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO"), QStringLiteral("EXCLUSÃO")};
    const Nivel niveis[] = {
        {PaginaGruposMva, DBGrid44, "CODVIGENCIA", "AUD_100MVA_VIGENCIA", &Button211, "Button211", true, maiusculas},
        {PaginaSubgruposMva, DBGrid21, "CODGRUPO", "AUD_101MVA_GR", &Button204, "Button204", false, maiusculas},
        {PaginaItensMva, DBGrid22, "CODSUBGRUPO", "AUD_102MVA_SUBGR", &Button205, "Button205", false, maiusculas},
        {PaginaSubitensMva, DBGrid23, "CODITEM", "AUD_103MVA_ITENS", &Button206, "Button206", false,
         {QStringLiteral("Adiciona"), QStringLiteral("Altera"), QStringLiteral("Exclui")}},
    };
    // The array niveis is local and is gone when the method returns, while the handlers set here
    // stay with the pages. Each handler therefore copies what it needs (page, edit, grid, texts)
    // and none captures n.
    for (const Nivel& n : niveis) {
        CadastroPagina* p = n.pagina;
        QLineEdit* pai = p->Edit(QLatin1String(n.colunaPai));
        auto* altera = new QPushButton(QStringLiteral("< Altera"), p->Painel);
        altera->setObjectName(QLatin1String(n.nomeAltera));
        altera->setAutoDefault(false);
        p->AreaExtra->addWidget(altera);
        *n.altera = altera;
        // This only unlocks the field. The code typed there is checked by AntesDeGravar through
        // ConferePai, so nothing is looked up while the user types.
        connect(altera, &QPushButton::clicked, this, [pai] {
            pai->setReadOnly(false);
            pai->setEnabled(true);
        });
        ui::DBGrid* gradePai = n.gradePai;
        const QStringList rotulos = n.rotulos;
        // Runs after the panel is filled and locks the parent code again, so an unlock made with
        // "< Altera" does not carry over to the next operation. Both properties are set because
        // the button clears both.
        p->DepoisDePreencher = [p, pai, gradePai, rotulos](int op) {
            p->RotuloOperacao->setText(text::TextoParaJanela(rotulos.value(op - 1)));
            // Only an inclusion takes its parent from the row selected in the grid above; for the
            // other two operations the field keeps the parent of the row that filled the panel.
            // With group 15 current in the grid, a new subgroup starts with CODGRUPO 15.
            if (op == 1) pai->setText(CodigoAtual(gradePai));
            pai->setReadOnly(true);
            pai->setEnabled(false);
        };
        const QString colunaPai = QLatin1String(n.colunaPai);
        const QString tabelaPai = QLatin1String(n.tabelaPai);
        const bool subitem = p == PaginaSubitensMva;
        // A throw here stops the save before anything is written. The subitem's own fields are
        // tested before the parent code, and the focus moves to the blank field before the throw,
        // so the user lands on what has to be filled in.
        p->AntesDeGravar = [p, colunaPai, tabelaPai, subitem](int op) {
            if (subitem) {
                QLineEdit* mva = p->Edit(QStringLiteral("MVA"));
                if (Rotinasgerais::Trim(mva->text()).isEmpty()) {
                    mva->setFocus();
                    throw ErroCadastro(QStringLiteral("INFORME O MVA DESTE SUBÍTEM"));
                }
                // A deletion is excused from the description, so a subitem stored without one can
                // still be removed.
                if (op != 3 && Rotinasgerais::Trim(p->Edit(QStringLiteral("DESCRICAO"))->text()).isEmpty()) {
                    p->Edit(QStringLiteral("DESCRICAO"))->setFocus();
                    throw ErroCadastro(QStringLiteral("INFORME A DESCRIÇÃO DESTE SUBÍTEM"));
                }
            }
            // The parent is confirmed only where a row is going to be written with it. The Latin-1
            // copy is a temporary that lives until the end of this full expression, long enough
            // for ConferePai, which does not keep the pointer.
            if (op == 1 || op == 2) ConferePai(p, colunaPai.toLatin1().constData(), tabelaPai);
        };
        const bool perguntaInclusao = n.perguntaInclusao;
        // Returns true to go on. For an inclusion the short circuit matters: where
        // perguntaInclusao is false the result is true and no question is shown. Only the groups'
        // row sets it to true, so new subgroups, items and subitems go in without being asked
        // about.
        p->PerguntaPropria = [perguntaInclusao](int op, const QString& chave) {
            if (op == 1) return !perguntaInclusao || Rotinasgerais::Pergunta(QStringLiteral("altera o registro"));
            if (op == 2) return Rotinasgerais::Pergunta(QStringLiteral("altera o registro"));
            return Rotinasgerais::Pergunta(QStringLiteral("quer realmente excluir este item (CODIGO ") + chave +
                                           QStringLiteral(")"));
        };
    }

    // "Passa TXT".
    Button81 = new QPushButton(QStringLiteral("Passa TXT"), PaginaVigenciasMva);
    Button81->setObjectName(QStringLiteral("Button81"));
    Button81->setAutoDefault(false);
    // Inserting at count minus one puts the button just before the bar's last element, which stays
    // last. In a bar of four, the new button takes index 3 and the old last one moves to 4. The
    // order of the calls is therefore the order on the screen, from left to right.
    PaginaVigenciasMva->BarraBotoes->insertWidget(PaginaVigenciasMva->BarraBotoes->count() - 1, Button81);
    connect(Button81, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button81Click(); }); });

    // The list files, moving items, the reuse set.
    const auto botao = [this](CadastroPagina* p, const char* nome, const char* rotulo, std::function<void()> acao) {
        // The page is the button's Qt parent and deletes it. The action is copied into the
        // connection, since the parameter ends with this call, and it runs inside ExecutaTratando
        // like the window's other handlers. The button is returned so that a caller can adjust it,
        // as the loop that disables some does.
        auto* b = new QPushButton(QString::fromUtf8(rotulo), p);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        p->BarraBotoes->insertWidget(p->BarraBotoes->count() - 1, b);
        connect(b, &QPushButton::clicked, this, [acao] { registros::ExecutaTratando(acao); });
        return b;
    };
    botao(PaginaGruposMva, "Button215", "Exporta CSV", [this] { ExportaListaMva(1); });
    botao(PaginaGruposMva, "Button214", "Importa CSV", [this] { ImportaListaMva(1); });
    botao(PaginaSubgruposMva, "Button212", "Exporta CSV", [this] { ExportaListaMva(2); });
    botao(PaginaSubgruposMva, "Button213", "Importa CSV", [this] { ImportaListaMva(2); });
    botao(PaginaItensMva, "Button210", "Exporta CSV", [this] { ExportaListaMva(3); });
    botao(PaginaItensMva, "Button209", "Importa", [this] { ImportaListaMva(3); });
    // Button224Click moves several items in one go, so the items' grid has to let more than one
    // row be selected.
    DBGrid23->setMultiSelect(true);
    ComboBox6 = new QComboBox(PaginaItensMva);
    ComboBox6->setObjectName(QStringLiteral("ComboBox6"));
    // ImportaListaMva goes by the position, not the text: index 1 reads the file with ";" and
    // anything else with "|". The order of these two entries must therefore stay as it is.
    ComboBox6->addItems({QStringLiteral("'|'"), QStringLiteral("';'")});
    PaginaItensMva->BarraBotoes->insertWidget(PaginaItensMva->BarraBotoes->count() - 1, ComboBox6);
    Edit198 = new QLineEdit(PaginaItensMva);
    Edit198->setObjectName(QStringLiteral("Edit198"));
    Edit198->setPlaceholderText(QStringLiteral("Cod. Novo Subgrupo"));
    PaginaItensMva->BarraBotoes->insertWidget(PaginaItensMva->BarraBotoes->count() - 1, Edit198);
    botao(PaginaItensMva, "Button224", "Altera", [this] { Button224Click(); });
    // Going down to another subgroup's items clears the box.
    connect(PaginaSubgruposMva, &CadastroPagina::escolhe, Edit198, &QLineEdit::clear);
    botao(PaginaSubitensMva, "Button207", "Exporta CSV", [this] { ExportaListaMva(4); });
    botao(PaginaSubitensMva, "Button208", "Importa CSV", [this] { ImportaListaMva(4); });
    botao(PaginaSubitensMva, "Button222", "Salvar para Reuso", [this] { Button222Click(); });

    // The lists of every company subitem and item (the choice made there is
    // not used; the groups' "&Consulta" lists the subitems with their
    // validities), the two pages still being written, and the buttons to the
    // other MVA tabs, which stay disabled until those tabs are built.
    // "Obtem TXT": a transfer file into the company tables.
    botao(PaginaVigenciasMva, "Button192", "Obtem TXT", [this] { Button192Click(); });
    botao(PaginaVigenciasMva, "Button231", "Consulta SUBÍTENS Todos", [] { JanelaSobDemanda(FrConsultas4).SelecionaMva(); });
    botao(PaginaVigenciasMva, "Button232", "Consulta ÍTENS Todos", [] { AberturaSelecionaItemMvaTodos()(); });
    botao(PaginaVigenciasMva, "Button245", "&Consulta Subítens", [] { Geralbrevanton::RotinaEmElaboracao(); });
    botao(PaginaVigenciasMva, "Button246", "Consulta CESTs", [] { Geralbrevanton::RotinaEmElaboracao(); });
    botao(PaginaGruposMva, "Button57", "&Consulta", [] { SelecionaMvaDataEntrada(QString()); });
    const struct {
        CadastroPagina* pagina;
        const char* nome;
        const char* rotulo;
    } adiante[] = {
        {PaginaItensMva, "Button220", "Mudar SubGrupo em Lotes"},
    };
    // The empty action is never reached while the button is disabled; the call still creates the
    // button, so it keeps its place and its object name in the bar.
    for (const auto& a : adiante) botao(a.pagina, a.nome, a.rotulo, [] {})->setEnabled(false);
    // The groups' "Exporta / Importa": the seed-line tab.
    botao(PaginaGruposMva, "Button44", "Exporta / Importa", [this] { Button44Click(); });
    MontaSementesMva();
    // The standard subitems and the reuse sets.
    botao(PaginaItensMva, "Button217", "Adiciona Subitens Padrão", [this] { AbreSubitensPadrao(1); });
    botao(PaginaSubitensMva, "Button216", "Adiciona Subitens Padrão", [this] { AbreSubitensPadrao(2); });
    botao(PaginaSubitensMva, "Button223", "Consulta Reuso", [this] { AbreConjuntosMva(2, QString()); });
    botao(PaginaVigenciasMva, "Button239", "Consulta Tabela de Reuso de MVAs", [this] { AbreConjuntosMva(3, QString()); });
    // The NCM and CEST rows of the current item.
    botao(PaginaItensMva, "Button233", "NCMs DO Ítem", [this] { Button233Click(); });
    botao(PaginaItensMva, "Button280", "CESTs DO Ítem", [this] { Button280Click(); });
    MontaNcmsItemMva();
    // The items and the NCM rows of a validity, and every NCM row.
    botao(PaginaVigenciasMva, "Button226", "&Consulta ítens", [this] { Button226Click(); });
    botao(PaginaVigenciasMva, "Button225", "&Edita NCMs dos Itens", [this] { Button225Click(); });
    botao(PaginaVigenciasMva, "Button227", "&Consulta NCMs Todas as Vigências", [this] { Button227Click(); });
    MontaNcmsVigenciaMva();

    // The subitem chosen.
    connect(PaginaSubitensMva, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid24DblClick(); }); });
}

// The subitem's data are loaded and shown before done(1) closes the window with the accepted
// result. If one of those steps throws, done is not reached and the window stays open with the
// list as it was.
void TFrCadastros::DBGrid24DblClick() {
    const QString codigo = CodigoAtual(DBGrid24);
    if (codigo.isEmpty()) throw ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    Modulo().Aud_ObtemDadosSubItemMva(codigo).MostraDados();
    done(1);
}

// ------------------------------------------------------------- "Obtem TXT"

void TFrCadastros::Button192Click() {
    // A false result ends the handler without a word here; only after a completed import are the
    // validities reopened and the closing message shown.
    if (!ModuloArquivosComum().ImportaCadMvaApl(2)) return;
    AbreVigenciasMva(QString());
    ui::dialogs().Message(QString::fromUtf8("concluído"));
}

// ------------------------------------------------------------- "Passa TXT"

void TFrCadastros::Button81Click() {
    const QString codigo = CodigoAtual(DBGrid44);
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // The start date is read from the current row because its year goes into the suggested name: a
    // validity starting in 2024 gives "CadMva_", the base of the CNPJ, then "_2024.TXT".
    const QString inicio = std::as_const(*DBGrid44->DataSet()).FieldByName(QStringLiteral("DATA_INICIO")).AsString();
    const QString pasta = LeDirSalvaMvaEmp();
    ui::FileDialog& dialogo = Modulo().SaveDialog1;
    dialogo.InitialDir = pasta;
    dialogo.FileName = MontaCaminho(pasta, QStringLiteral("CadMva_") + servico.CnpjBase() + QStringLiteral("_") +
                                               QString::number(Rotinasgerais::AnoDaData(inicio)) + QStringLiteral(".TXT"));
    if (!dialogo.Execute()) return;
    const QString arquivo = dialogo.FileName;
    // ExportaVigenciaMva shows its own message when it fails, so this handler just leaves. The
    // folder is remembered only after a file was really written, so a failed attempt does not
    // change where the next dialog opens.
    if (!ExportaVigenciaMva(arquivo)) return;
    GravaDirSalvaMvaEmp(QFileInfo(arquivo).absolutePath());
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("registros exportados. Quer vê-los"), arquivo);
}

namespace {

// The rows of one level under its parent, in ascending CODIGO, each as its
// line of the file: the type, then the columns, '|' between them (trimmed
// where asked).
struct Campo {
    // The trim flag belongs to the column at one level, not to its name: DESCRICAO is trimmed for
    // groups but written as stored for items. Changing a flag changes the text in the file.
    const char* nome;
    bool apara;
};

QString Aparado(const QString& t) { return Rotinasgerais::Trim(t); }

// Returns pairs of key and finished line; the key lets the caller ask for the children. The level
// is read to its end and the query closed before returning, so the nested loops of the export do
// not keep a cursor open per level. A group 15 of validity 3 becomes "0002|15|3|SUCOS|1.2".
QList<QPair<QString, QString>> Linhas(const char* tipo, const QString& tabela, const char* colunaPai,
                                      const QString& pai, std::initializer_list<Campo> campos) {
    fb::Query q(*Modulo().db(), Modulo().tr());
    q.setSql(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" WHERE ") + QLatin1String(colunaPai) +
             QStringLiteral(" = ") + consulta::InteiroSql(pai) + QStringLiteral(" ORDER BY CODIGO"));
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next()) {
        QString linha = QLatin1String(tipo);
        for (const Campo& c : campos) {
            const QString v = std::as_const(q).FieldByName(QLatin1String(c.nome)).AsString();
            linha += QLatin1Char('|') + (c.apara ? Aparado(v) : v);
        }
        r.append({std::as_const(q).FieldByName(QStringLiteral("CODIGO")).AsString(), linha});
    }
    q.Close();
    return r;
}

}  // namespace

bool TFrCadastros::ExportaVigenciaMva(const QString& arquivo) {
    const QString codigo = CodigoAtual(DBGrid44);
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return false;
    }
    // The lines are collected depth first: a group is followed by its subgroups, each subgroup by
    // its items, and each item by its subitems, NCM rows and CEST rows, before the next sibling
    // starts. The validity is read with CODIGO as its "parent" column, so the same function
    // returns just that one row.
    QStringList linhas;
    // The validity: its key twice (it has no parent), the dates, the
    // description.
    for (const auto& v : Linhas("0001", QStringLiteral("AUD_100MVA_VIGENCIA"), "CODIGO", codigo,
                                {{"CODIGO", false}, {"CODIGO", false}, {"DATA_INICIO", false}, {"DATA_FIM", false},
                                 {"DESCRICAO", true}}))
        linhas << v.second;
    for (const auto& g : Linhas("0002", QStringLiteral("AUD_101MVA_GR"), "CODVIGENCIA", codigo,
                                {{"CODIGO", false}, {"CODVIGENCIA", false}, {"DESCRICAO", true}, {"ITEM_ANEXO1", true}})) {
        linhas << g.second;
        for (const auto& sg : Linhas("0003", QStringLiteral("AUD_102MVA_SUBGR"), "CODGRUPO", g.first,
                                     {{"CODIGO", false}, {"CODGRUPO", false}, {"DESCRICAO", true}, {"ITEM_ANEXO1", true}})) {
            linhas << sg.second;
            for (const auto& it : Linhas("0004", QStringLiteral("AUD_103MVA_ITENS"), "CODSUBGRUPO", sg.first,
                                         {{"CODIGO", false}, {"CODSUBGRUPO", false}, {"DESCRICAO", false},
                                          {"ITEM_ANEXO1", false}, {"NCM_ANEXO1", true}})) {
                linhas << it.second;
                for (const auto& f : Linhas("0005", QStringLiteral("AUD_103MVA_SUBITENS"), "CODITEM", it.first,
                                            {{"CODIGO", false}, {"CODITEM", false}, {"DESCRICAO", false},
                                             {"ITEM_ANEXO1", false}, {"MVA", true}}))
                    linhas << f.second;
                for (const auto& f : Linhas("0006", QStringLiteral("AUD_1031MVA_IT_NCM"), "CODITEM", it.first,
                                            {{"CODIGO", false}, {"CODITEM", false}, {"NCM", false},
                                             {"ITEM_ANEXO1", false}, {"CONTROLE", true}}))
                    linhas << f.second;
                for (const auto& f : Linhas("0007", QStringLiteral("AUD_1032MVA_IT_CEST"), "CODITEM", it.first,
                                            {{"CODIGO", false}, {"CODITEM", false}, {"CEST", false}, {"OBS", false},
                                             {"CONTROLE", true}}))
                    linhas << f.second;
            }
        }
    }
    // The file is written whole once every level is read.
    try {
        // A failure to write is caught here and turned into a message plus false, so the caller
        // neither stores the folder nor offers to open the file.
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    } catch (const std::exception& e) {
        ui::dialogs().Message(QStringLiteral("não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                              registros::TextoFalha(e));
        return false;
    }
    return true;
}

// --------------------------------------------------------- the list files

namespace {

// One level's list file: its default name, its table and parent column,
// and what the fields of a line give (the first two, the old key and the
// old parent, are not read).
struct ListaMva {
    const char* arquivo;
    const char* tabela;
    const char* colunaPai;
    bool comMva;  // subitems: the fifth field is the margin
    const char* cabecalho;
};

// Indexed by level minus one: 1 groups, 2 subgroups, 3 items, 4 subitems. The names in
// kImportacoes and the pages in ImportaListaMva follow the same order. None of the functions using
// it checks the range, so a level must be from 1 to 4.
const ListaMva kListas[] = {
    {"EXPORTA_GRUPOS_MVA.CSV", "AUD_101MVA_GR", "CODVIGENCIA", false, "CODIGO;CODVIGENCIA;DESCRICAO;ITEM_ANEXO1"},
    {"EXPORTA_SUBGRUPOS_MVA.CSV", "AUD_102MVA_SUBGR", "CODGRUPO", false, "CODIGO;CODGRUPO;DESCRICAO;ITEM_ANEXO1"},
    {"EXPORTA_ITENS_MVA.CSV", "AUD_103MVA_ITENS", "CODSUBGRUPO", false,
     "CODIGO;CODSUBGRUPO;DESCRICAO;ITEM_ANEXO1;NCM_ANEXO1"},
    {"EXPORTA_SUB_ITENS_MVA.CSV", "AUD_103MVA_SUBITENS", "CODITEM", true,
     "CODIGO;CODITEM;DESCRICAO;ITEM_ANEXO1;MVA"},
};

// A blank text is stored as NULL; any other goes in exactly as read, with its outer spaces,
// because the trim serves only the test.
fb::Value Texto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}

// A list file as its export writes it: CODIGO;CODPAI;DESCRICAO;ITEM_ANEXO1
// (the subitems with MVA after them), every separator written, quoted
// fields; the items' file may be read with "|" and holds NCM_ANEXO1 after;
// fields after the layout's are not read. The subitems' MVA, a floating
// column, in the places it is written with. CODIGO and the parent's code
// are not read back: each row gets a
// new key under the row chosen. A file opens with its heading; the items'
// file read with "|" only when it is the export's own (ComCabecalho).
text::LeiauteRegistros LeiauteLista(int nivel, QChar separador) {
    const ListaMva& l = kListas[nivel - 1];
    text::LeiauteRegistros r;
    r.separador = separador;
    r.aspas = true;
    r.todosOsSeparadores = true;
    r.camposAMais = true;
    r.cabecalho = 1;
    // The positions matter to LeLista, which takes DESCRICAO at 2, ITEM_ANEXO1 at 3 and MVA at 4.
    // The old key and old parent hold places 0 and 1, so they must stay in the layout although
    // their values are not used.
    r.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true),
                text::CampoTexto(QLatin1String(l.colunaPai), 0, true),
                text::CampoTexto(QStringLiteral("DESCRICAO"), 0, !l.comMva),
                text::CampoTexto(QStringLiteral("ITEM_ANEXO1"), 100, true)};
    // MVA: a floating column, its value in the places it is written with.
    if (l.comMva) r.campos << text::CampoReal(QStringLiteral("MVA"));
    return r;
}

// The field mva is meaningful only for subitems; at the other levels LeLista leaves it at zero and
// the insert does not use it.
struct LinhaLista {
    QString descricao, anexo;
    fb::Decimal mva;
};

struct ListaLida {
    QList<LinhaLista> linhas;
    QStringList recusas;
    QStringList avisos;
};

ListaLida LeLista(int nivel, const text::RegistrosLidos& lido) {
    const ListaMva& l = kListas[nivel - 1];
    ListaLida r;
    for (const text::Registro& c : lido.Registros) {
        // The margin travels as a whole number plus the count of decimal places, not as a floating
        // value, so no rounding enters: 14252 with two places stands for 142,52. The scale is
        // negative because it is the power of ten to multiply by.
        int casas = 0;
        const qint64 mva = l.comMva ? c.NumeroEscrito(4, casas) : 0;
        r.linhas << LinhaLista{c.Texto(2), c.Texto(3), fb::Decimal{mva, -casas}};
    }
    r.recusas = lido.Recusas;
    r.avisos = lido.Avisos;
    // Takes out of the warnings one occurrence of each refusal, so the same sentence is not told
    // twice and what remains is only what an accepted file should mention.
    for (const QString& t : lido.Recusas) r.avisos.removeOne(t);
    return r;
}

QString RecusaLista(const QString& arquivo, const QStringList& recusas) {
    return QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, nenhum registro foi importado:\n") + text::ResumoRecusas(recusas);
}

// The four lists in the list of imports of delimited files: their reading,
// the rows each would store (DESCRICAO|ITEM_ANEXO1, the subitems' MVA
// after).
const bool kImportacoes = [] {
    // The initializer of a namespace constant runs once at program start, so the four entries are
    // registered without anyone calling this code; the bool exists only to carry the lambda. It
    // reads kListas, which is defined above it.
    const char* nomes[] = {"grupos de MVA: importa CSV", "subgrupos de MVA: importa CSV", "itens de MVA: importa CSV",
                           "subitens de MVA: importa CSV"};
    for (int nivel = 1; nivel <= 4; ++nivel) {
        const bool comMva = kListas[nivel - 1].comMva;
        text::ImportacaoDelimitada i;
        i.nome = QString::fromUtf8(nomes[nivel - 1]);
        i.leiaute = LeiauteLista(nivel, QLatin1Char(';'));
        i.cabecalho = QByteArray(kListas[nivel - 1].cabecalho) + "\r\n";
        // Sample lines in Latin-1 bytes: \xCD is Í and \xC1 is Á. The escape ends at the first
        // character that is not a hex digit, here Q and G; before a letter from A to F the literal
        // would have to be split. The result expected from the first drops codes 1 and 12 and
        // shows 142,5200 as 142,52.
        i.linhaBoa = comMva ? QByteArray("1;12;COM AL\xCDQUOTA DE 7%;1.1.1;142,5200")
                            : QByteArray("1;7;SUCOS E \xC1GUAS;1.2");
        i.gravadoBom = comMva ? QString::fromUtf8("COM ALÍQUOTA DE 7%|1.1.1|142,52") : QString::fromUtf8("SUCOS E ÁGUAS|1.2");
        // Goes through the same layout and LeLista as the real import but touches no database: it
        // only lists the texts each row would store. The level is captured by value because the
        // loop variable changes. A file with one refusal gives no rows, and one with no records is
        // not accepted even though the message counts 0.
        i.importa = [nivel](const QString& arquivo) {
            text::ResultadoImportacao r;
            text::RegistrosLidos lido;
            if (!text::LeArquivoRegistros(arquivo, LeiauteLista(nivel, QLatin1Char(';')), lido, &r.mensagem)) return r;
            const ListaLida lida = LeLista(nivel, lido);
            if (!lida.recusas.isEmpty()) {
                r.mensagem = RecusaLista(arquivo, lida.recusas);
                return r;
            }
            r.aceito = !lida.linhas.isEmpty();
            r.mensagem = QStringLiteral("Operação concluída. Importado ") + QString::number(lida.linhas.size()) +
                         QStringLiteral(" registros");
            for (const QString& a : lida.avisos) r.mensagem += QLatin1Char('\n') + a;
            for (const LinhaLista& x : lida.linhas)
                r.gravados << x.descricao + QLatin1Char('|') + x.anexo +
                                  (kListas[nivel - 1].comMva
                                       ? QLatin1Char('|') + fb::Value(fb::Value::Storage(x.mva)).toString()
                                       : QString());
            return r;
        };
        text::RegistraImportacao(i);
    }
    return true;
}();

}  // namespace

void TFrCadastros::ExportaListaMva(int nivel) {
    const ListaMva& l = kListas[nivel - 1];
    // The export takes the grid of the level itself, while the import takes the grid one step
    // above, since it needs a parent. The chain is DBGrid44, 21, 22, 23, 24, from validity to
    // subitem.
    ui::DBGrid* grade = nivel == 1 ? DBGrid21 : nivel == 2 ? DBGrid22 : nivel == 3 ? DBGrid23 : DBGrid24;
    // The data source is tested first because the grid's dataset is only used once there is one; a
    // list not yet opened gets the message instead.
    if (!grade->dataSource() || !grade->DataSet()->Active()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    ui::FileDialog& dialogo = Modulo().SaveDialog1;
    dialogo.InitialDir = Rotinasgerais::PastaExportaExcel();
    dialogo.FileName = MontaCaminho(dialogo.InitialDir, QLatin1String(l.arquivo));
    if (!dialogo.Execute()) return;
    Rotinasgerais::ExportaCsvSemAspas(dialogo.FileName, *grade->DataSet(), false);
}

void TFrCadastros::ImportaListaMva(int nivel) {
    const ListaMva& l = kListas[nivel - 1];
    ui::DBGrid* gradePai = nivel == 1 ? DBGrid44 : nivel == 2 ? DBGrid21 : nivel == 3 ? DBGrid22 : DBGrid23;
    const QString pai = CodigoAtual(gradePai);
    if (pai.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // Only the items' file has a choice of separator; the other levels read ";" whatever the box
    // shows. The items also have a folder of their own, remembered from one import to the next.
    const QChar separador = nivel == 3 && ComboBox6->currentIndex() != 1 ? QLatin1Char('|') : QLatin1Char(';');
    const QString pasta = nivel == 3 ? LeDirObtemMvaEmp() : Rotinasgerais::PastaExportaExcel();
    ui::FileDialog& dialogo = Modulo().OpenDialog1;
    dialogo.InitialDir = pasta;
    dialogo.FileName = MontaCaminho(pasta, QLatin1String(l.arquivo));
    if (!dialogo.Execute()) return;
    const QString arquivo = dialogo.FileName;
    if (!QFileInfo::exists(arquivo)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não existe"));
        return;
    }
    // The folder is stored as soon as an existing file is chosen, before the question, so it is
    // remembered even when the import is then declined.
    if (nivel == 3) GravaDirObtemMvaEmp(QFileInfo(arquivo).absolutePath());
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + arquivo)) return;
    QString aviso;
    // A refusal arrives as an exception and skips both the refresh and the closing message, so the
    // count is shown only for rows that went in.
    const int n = ImportaArquivoListaMva(nivel, arquivo, pai, separador, aviso);
    CadastroPagina* paginas[] = {PaginaGruposMva, PaginaSubgruposMva, PaginaItensMva, PaginaSubitensMva};
    paginas[nivel - 1]->PreparaTela(QString());
    ui::dialogs().Message(QStringLiteral("Operação concluída. Importado ") + QString::number(n) +
                          QStringLiteral(" registros") + (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso));
}

int TFrCadastros::ImportaArquivoListaMva(int nivel, const QString& arquivo, const QString& pai, QChar separador,
                                         QString& aviso) {
    const ListaMva& l = kListas[nivel - 1];
    text::RegistrosLidos lido;
    // Everything that can refuse the file happens before the transaction is started: reading, the
    // heading test, the refusals. One bad record refuses the whole file, so a partial list is
    // never stored.
    text::LeiauteRegistros leiaute = LeiauteLista(nivel, separador);
    if (!text::LeArquivoRegistros(arquivo, leiaute, lido))
        throw ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido"));
    // The items' file read with "|" opens with a record of its own unless
    // its first line is the export's heading: read again from that line.
    if (separador != QLatin1Char(';') && lido.Cabecalho.value(0).trimmed() != QLatin1String(l.cabecalho) &&
        lido.Relatorio.Linhas() > 0) {
        // With cabecalho at 1 the first reading took the first line as a heading; at 0 the same
        // line is read as a record. Without this second pass, an items' file that has no heading
        // would lose its first item. The line count guards against an empty file, where there is
        // nothing to read again.
        leiaute.cabecalho = 0;
        if (!text::LeArquivoRegistros(arquivo, leiaute, lido))
            throw ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser lido"));
    }
    const ListaLida lida = LeLista(nivel, lido);
    if (!lida.recusas.isEmpty()) throw ErroCadastro(RecusaLista(arquivo, lida.recusas));
    // A last line without its end read as the others is named through aviso.
    aviso = lida.avisos.join(QLatin1Char('\n'));
    const QList<LinhaLista>& registros = lida.linhas;
    Tdmarquivos& dm = Modulo();
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    const QString tabela = QLatin1String(l.tabela);
    dm.tr()->EnsureStarted();
    // One command is prepared and executed once per row. The question marks are filled by
    // position, so the vector built in the loop must follow the column order: key, parent,
    // DESCRICAO, ITEM_ANEXO1 and, for subitems, MVA. With comMva both the SQL and the vector grow
    // to five.
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (CODIGO, ") +
                                QLatin1String(l.colunaPai) +
                                (l.comMva ? QStringLiteral(", DESCRICAO, ITEM_ANEXO1, MVA) VALUES (?, ?, ?, ?, ?)")
                                          : QStringLiteral(", DESCRICAO, ITEM_ANEXO1) VALUES (?, ?, ?, ?)")));
    // Every row of the file goes under this one parent, whatever parent code its line carries. The
    // caller must pass a whole number, because toLongLong gives 0 for other text; ImportaListaMva
    // passes the current code of the parent grid and stops earlier if it is empty.
    const fb::Value valorPai(fb::Value::Storage(int64_t(pai.toLongLong())));
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const LinhaLista& r : registros) {
            std::vector<fb::Value> v{fb::Value(fb::Value::Storage(int64_t(dm.PegaGenProcedure(tabela)))), valorPai,
                                     Texto(r.descricao), Texto(r.anexo)};
            if (l.comMva) v.push_back(fb::Value(fb::Value::Storage(r.mva)));
            insere.Execute(v);
        }
    });
    return int(registros.size());
}

// ------------------------------------------------------- moving the items

void TFrCadastros::Button224Click() {
    const QString codigo = Rotinasgerais::Trim(Edit198->text());
    if (codigo.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("indique o novo codigo de subgrupo"));
        Edit198->setFocus();
        return;
    }
    bool ok = false;
    codigo.toLongLong(&ok);
    // The target subgroup has to exist before the rows are even looked at. The number test comes
    // first, so the query runs only with a whole number.
    if (!ok || !Existe(QStringLiteral("AUD_102MVA_SUBGR"), codigo)) {
        ui::dialogs().Message(QStringLiteral("Cod. Novo Subgrupo ") + codigo + QStringLiteral(" não existe"));
        Edit198->setFocus();
        return;
    }
    QStringList chaves;
    // Gives two forms of the same selection: the text list goes into the question shown to the
    // user, and the separate keys are what the update uses.
    const QString lista = Rotinasfirebird::MontaFiltroLinhasGrid(DBGrid23, QStringLiteral("CODIGO"), chaves);
    if (chaves.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("selecione uma ou mais linha abaixo para nele aplicar a alteração"));
        return;
    }
    const QString comando = QStringLiteral("UPDATE AUD_103MVA_ITENS SET CODSUBGRUPO = ") + consulta::InteiroSql(codigo);
    bool gravou = false;
    if (Rotinasgerais::Pergunta(comando + QStringLiteral("\nWHERE CODIGO IN( ") + lista + QStringLiteral(" )"))) {
        Tdmarquivos& dm = Modulo();
        // The keys are applied in blocks because Firebird limits the length of an IN list;
        // MarcaChaves marks where each block goes. The blocks run inside a single Unidade call, so
        // the move is handled as one piece of work rather than one per block.
        dm.Unidade([&] {
            fb::Query q(*dm.db(), dm.tr());
            Rotinasfirebird::AplicaListaChavesEmBlocos(q, comando + QStringLiteral(" WHERE CODIGO IN (") +
                                                              Rotinasfirebird::MarcaChaves + QStringLiteral(")"),
                                                       chaves);
        });
        gravou = true;
    }
    // The items are reopened whether the user agreed or not, but the closing message appears only
    // after an update. If the update throws, neither happens.
    AbreItensMva(QString());
    if (gravou) ui::dialogs().Message(QStringLiteral("concluído"));
}

// ------------------------------------------------------ "Salvar para Reuso"

void TFrCadastros::Button222Click() {
    fb::Query* q = DBGrid24->dataSource() ? DBGrid24->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) {
        ui::dialogs().Message(QStringLiteral("nenhum subítem para gravar como conjunto de reuso"));
        return;
    }
    // The first three subitems in the list's order: 4 %, 7 % and 12 %.
    const int marca = q->RecNo();
    QString item;
    std::vector<fb::Value> margens;
    q->First();
    // Adds exactly three margins, because the insert reads positions 0 to 2 without testing the
    // size. Past the end of the list it adds NULL: subitems with margins 40 and 35 give 40, 35 and
    // NULL. A subitem whose own MVA is null also gives NULL but still takes its place.
    for (int i = 0; i < 3; ++i) {
        if (q->Eof()) {
            margens.push_back(fb::Value());
            continue;
        }
        // The item code comes from the first row read. The list is known not to be empty at this
        // point, so item is filled before the insert uses it.
        if (i == 0) item = std::as_const(*q).FieldByName(QStringLiteral("CODITEM")).AsString();
        const fb::Field f = std::as_const(*q).FieldByName(QStringLiteral("MVA"));
        // The margin as its general decimal text, read back exactly.
        margens.push_back(f.IsNull() ? fb::Value()
                                     : fb::Value(fb::Value::Storage(Rotinasgerais::ValidaValorDigitado(
                                           QStringLiteral("MVA"), f.AsString()))));
        q->Next();
    }
    if (marca > 0) q->setRecNo(marca);
    Tdmarquivos& dm = Modulo();
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO AUD_106MVA_CONJUNTO (CODIGO, COD_ITEM, COM_4_PERC, COM_7_PERC, "
                                           "COM_12_PERC) VALUES (?, ?, ?, ?, ?)"));
    dm.Unidade([&] {
        // The new key is obtained inside the unit, together with the insert that uses it. The
        // three margins go in by position, first subitem to COM_4_PERC, second to COM_7_PERC and
        // third to COM_12_PERC, so the order of the list decides which column each one fills.
        insere.Execute({fb::Value(fb::Value::Storage(int64_t(dm.PegaGenProcedure(QStringLiteral("AUD_106MVA_CONJUNTO"))))),
                        fb::Value(fb::Value::Storage(int64_t(item.toLongLong()))), margens[0], margens[1], margens[2]});
    });
    ui::dialogs().Message(QStringLiteral("gravado"));
}
