// The NCM and CEST codes of one MVA item in the second application
// register window: small pages of one family, each a code field, the
// buttons "&Adiciona", "Altera" and "Apaga" and the list of the item's rows
// (the item page's NCM and CEST pages, without a question; the NCM
// sub-page of a vigency's items, each command asked first). What tells the pages apart is one row of the
// table below (table and column written, captions, the Enter key, "Vai ao
// fim", the list operation and the page's state).
//
// Codes are stored as typed (whoever compares them reduces both sides to
// their digits or tests a prefix). An empty field would reach the
// NOT NULL column as NULL, and Altera or Apaga without a current row would
// run with no key: both are refused before any statement.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace cadastrosapl2;
using T = TFrCadastrosApl2;

namespace {

// A row is passed with the window to the free functions below, which reach the widgets and the
// state through its member pointers. The titles, captions and messages may hold accents and are
// read as UTF-8; the names of tables, controls and operations are plain ASCII and read as Latin-1.
struct PaginaCodigos {
    const char* folha;
    const char* titulo;
    const char* tabela;
    const char* coluna;
    const char* caixa;   // caption of the code field's box
    const char* dica;    // text under the field (nullptr: none)
    const char* vazio;   // refusal of an empty field
    // It also decides whether the "Consulta NCM" button is put beside the field, so setting it for
    // another page brings that button along.
    bool comEnter;       // Enter in the field adds
    bool comVaiAoFim;    // "Vai ao fim" after an add
    // Each command is asked first (the key of an add taken before its
    // question) and the list is reloaded whatever the answer; the page is a
    // sub-page of the vigency's items, Retornar going back to them.
    bool daVigencia;
    const char* controles;  // field, Adiciona, Altera, Apaga, Retornar
    QLineEdit* T::*campo;
    ui::DBGrid* T::*grade;
    QLabel* (T::*cabecalho)[8];
    QWidget* T::*pagina;
    // The mode the page was opened with. Retorna accepts just the value 1 here, except on the
    // vigency page, which goes back without looking at it.
    int T::*volta;
    // The item whose codes are listed. MostraPagina sets it on opening, and Adiciona writes it as
    // CODITEM in a new row.
    QString T::*codigoItem;
    const char* lista;
    const char* atualiza;
    const char* erroVolta;  // the Retornar handler named by the error of a mode
    const char* nomeVolta;
};

// The accessors below pick a row by its position, so the order is fixed. The first and the third
// row write the same table, AA0145MVA_IT_NCM, from two different pages.
const PaginaCodigos kPaginas[] = {
    {"TabSheet5_12", "NCM´s DO ÍTEM ATUALMENTE SELECIONADO", "AA0145MVA_IT_NCM", "NCM", "A&diciona NCM ",
     "digite [ENTER] para adicionar", "digite o NCM", true, true, false, "Edit199 Button228 Button229 Button230 BitBtn34",
     &T::Edit199, &T::DBGridNcmsItem, &T::CabecalhoNcmsItem, &T::TabSheet5_12, &T::VoltaNcmItem, &T::CodigoItemNcm,
     "MostraNcmsItemMva", "AtualizaNcmsItemMva", "BitBtn34Click", "VoltaNcmItem"},
    {"TabSheet5_15", "CEST´s DO ÍTEM ", "AA0146MVA_IT_CEST", "CEST", "Adiciona CEST ", nullptr, "digite o CEST", false,
     false, false, "EditCestItem Button66 Button67 Button68 BitBtn43", &T::EditCestItem, &T::DBGridCestsItem,
     &T::CabecalhoCestsItem, &T::TabSheet5_15, &T::VoltaCestItem, &T::CodigoItemCest, "MostraCestsItemMva",
     "AtualizaCestsItemMva",
     "BitBtn43Click", "VoltaCestItem"},
    {"TabSheet9_2", "NCM´s DO ÍTEM ATUALMENTE SELECIONADO", "AA0145MVA_IT_NCM", "NCM", "Adiciona NCM ", nullptr,
     "digite o NCM", false, false, true, "Edit9_2 Button11 Button12 Button13 BitBtn9", &T::EditNcmItemVigencia,
     &T::DBGrid5, &T::CabecalhoNcmsItemVigencia, &T::TabSheet9_2, &T::VoltaNcmItemVigencia, &T::CodigoItemNcmVigencia,
     "MostraNcmsItemVigencia", "AtualizaNcmsItemVigencia", "BitBtn9Click", "VoltaNcmItemVigencia"},
};

const PaginaCodigos& Ncms() { return kPaginas[0]; }
const PaginaCodigos& Cests() { return kPaginas[1]; }
const PaginaCodigos& NcmsDaVigencia() { return kPaginas[2]; }

// Gives an empty string for a missing grid, a grid without a data source, a closed query and an
// empty one, so callers have a single case to test. as_const selects the const FieldByName, for
// reading only.
QString CodigoDaLinha(ui::DBGrid* g) {
    fb::Query* q = g && g->dataSource() ? g->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QStringLiteral("CODIGO")).AsString();
}

// The typed code, refused when empty.
QString CodigoDigitado(T& w, const PaginaCodigos& p) {
    const QString texto = (w.*p.campo)->text();
    // Trim serves the test alone. A field holding nothing but blanks is refused, while a code
    // typed with blanks around it is returned with them. The exception leaves the command before a
    // statement is built.
    if (Rotinasgerais::Trim(texto).isEmpty()) throw registros::ErroCadastro(QString::fromUtf8(p.vazio));
    return texto;
}

// The CODIGO of the list's current row, refused without one.
QString LinhaAtual(T& w, const PaginaCodigos& p) {
    const QString c = CodigoDaLinha(w.*p.grade);
    if (c.isEmpty()) throw registros::ErroCadastro(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
    // Passing through a number leaves only digits, with a sign if negative, for the WHERE clause:
    // "0123" becomes "123", and a text that is not a number becomes "0".
    return QString::number(c.toLongLong());
}

// Reloads through the window's ExecutaAtualiza, which finds the operation by its name. A name in
// the table that does not match an operation would therefore show up when the page is used, not
// when it is compiled.
void Atualiza(T& w, const PaginaCodigos& p) { w.ExecutaAtualiza(QLatin1String(p.atualiza), QString()); }

void Adiciona(T& w, const PaginaCodigos& p) {
    // Read before anything else, so an empty field ends the command before ProximoCodigo is asked
    // for a key.
    const QString codigo = CodigoDigitado(w, p);
    Tdmarquivosapl& dm = Modulo();
    const int chave = dm.ProximoCodigo(QLatin1String(p.tabela));
    // The separating commas travel with the values because the statement is sent as a list of
    // lines. Key 57 gives the line "57,", the item follows in the same way, and the code comes
    // last without a comma.
    const QString valores[3] = {QString::number(chave) + QLatin1Char(','),
                                Rotinasgerais::TrataNumeroFirebird(w.*p.codigoItem) + QLatin1Char(','),
                                Rotinasgerais::TrataStringFirebird(codigo)};
    if (p.daVigencia) {
        const QStringList comando{QStringLiteral("INSERT INTO ") + QLatin1String(p.tabela),
                                  QStringLiteral("("),
                                  QStringLiteral("CODIGO,"),
                                  QStringLiteral("CODITEM,"),
                                  QLatin1String(p.coluna),
                                  QStringLiteral(")"),
                                  QStringLiteral("VALUES ("),
                                  valores[0],
                                  valores[1],
                                  valores[2],
                                  QStringLiteral(")")};
        // The question shows the very lines that will be sent, joined by line breaks, so the text
        // confirmed and the command executed cannot differ.
        if (Rotinasgerais::Pergunta(comando.join(QLatin1Char('\n')))) dm.EnviaComandoDb(comando);
        Atualiza(w, p);
        return;
    }
    dm.EnviaComandoDb(QStringList{QStringLiteral("INSERT INTO ") + QLatin1String(p.tabela),
                                  QStringLiteral("( CODIGO, CODITEM, ") + QLatin1String(p.coluna) + QStringLiteral(" )"),
                                  QStringLiteral("VALUES ("), valores[0], valores[1], valores[2], QStringLiteral(")")});
    Atualiza(w, p);
    // The flag is tested first because the check box is created just for a page that has it. The
    // jump has to come after the reload, since it moves the cursor of the list that was just
    // refreshed.
    if (p.comVaiAoFim && w.CheckBoxVaiAoFim->isChecked())
        if (fb::Query* q = (w.*p.grade)->DataSet(); q && q->Active()) q->Last();
    (w.*p.campo)->setFocus();
}

void Altera(T& w, const PaginaCodigos& p) {
    const QString codigo = CodigoDigitado(w, p);
    // Both checks come before the question, so nobody is asked to confirm a change that would then
    // be refused. With an empty field and no current row, the message about the field is the one
    // shown.
    const QString linha = LinhaAtual(w, p);
    if (p.daVigencia &&
        !Rotinasgerais::Pergunta(QStringLiteral("já existe um nem atribuido ao registro atual. Deseja Substituí-lo"))) {
        Atualiza(w, p);
        return;
    }
    // Replaces the code column alone. The row keeps its CODIGO and its CODITEM, so it stays with
    // the same item.
    Modulo().EnviaComandoDb(QStringList{QStringLiteral("UPDATE ") + QLatin1String(p.tabela),
                                        QStringLiteral("SET ") + QLatin1String(p.coluna) + QStringLiteral(" = ") +
                                            Rotinasgerais::TrataStringFirebird(codigo),
                                        QStringLiteral("WHERE CODIGO = ") + linha});
    Atualiza(w, p);
}

void Apaga(T& w, const PaginaCodigos& p) {
    // The row is fixed before the question, and the DELETE uses this value rather than reading the
    // grid again. The code field is not consulted, so it may be empty.
    const QString linha = LinhaAtual(w, p);
    if (p.daVigencia && !Rotinasgerais::Pergunta(QStringLiteral("Apaga Registro"))) {
        Atualiza(w, p);
        return;
    }
    Modulo().EnviaComandoDb(
        QStringList{QStringLiteral("DELETE FROM ") + QLatin1String(p.tabela), QStringLiteral("WHERE CODIGO = ") + linha});
    Atualiza(w, p);
}

void Retorna(T& w, const PaginaCodigos& p) {
    if (p.daVigencia) {
        Modulo().LiberaGrade(w.*p.grade);
        w.PageControlTab5_9->setActivePage(w.TabSheet9_1);
        return;
    }
    // The message names the handler, the variable and the value found. A mode of 2 on the first
    // page reports BitBtn34Click, VoltaNcmItem and "(2)".
    if (w.*p.volta != 1)
        throw registros::ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastrosApl2::") + QLatin1String(p.erroVolta) +
                                      QStringLiteral("(TObject *): Variável \"") + QLatin1String(p.nomeVolta) +
                                      QStringLiteral("\" com conteúdo não previsto (") + QString::number(w.*p.volta) +
                                      QLatin1Char(')'));
    // Released after the mode check, so a return that is refused leaves the page and its list as
    // they were.
    Modulo().LiberaGrade(w.*p.grade);
    w.PageControlTab5->setActivePage(w.TabSheet5_4);
}

// Opens the page for the item: its header from the item and the levels
// above it, the mode and the item kept, the list bound.
void MostraPagina(T& w, const PaginaCodigos& p, int volta, const QString& codItem, const QString& ordem) {
    const TInfMva_2 mva = Modulo().ObtemDadosMvaApl_2(codItem);
    // The order must match the legends in MontaPaginasCodigosItem: four values of the vigency,
    // then group, subgroup, item and annex item. When no vigency was found its code stays blank
    // instead of showing a number.
    const QString valores[8] = {mva.Vigencia.Ok() ? QString::number(mva.Vigencia.CODIGO) : QString(),
                                mva.Vigencia.DESCRICAO,
                                mva.Vigencia.DATA_INICIO,
                                mva.Vigencia.DATA_FIM,
                                mva.Grupo.DESCRICAO,
                                mva.SubGrupo.DESCRICAO,
                                mva.Item.DESCRICAO,
                                mva.Item.ITEM_ANEXO1};
    for (int i = 0; i < 8; ++i) (w.*p.cabecalho)[i]->setText(text::TextoParaJanela(valores[i]));
    w.*p.volta = volta;
    // Stored before the list is run: ExecutaLista receives just the operation's name and the
    // order, so the item has to be in its member by then.
    w.*p.codigoItem = codItem;
    w.ExecutaLista(QLatin1String(p.lista), ordem);
}

}  // namespace

// Builds a sheet for each row of kPaginas and connects its commands. PageControlTab5,
// PageControlTab5_9 and PaginaMvaItem are dereferenced here, so they must have been created before
// this call.
void TFrCadastrosApl2::MontaPaginasCodigosItem() {
    for (const PaginaCodigos& p : kPaginas) {
        auto* folha = new QWidget;
        folha->setObjectName(QLatin1String(p.folha));
        auto* l = new QVBoxLayout(folha);
        (p.daVigencia ? PageControlTab5_9 : PageControlTab5)->addPage(folha, QLatin1String(p.folha));
        this->*p.pagina = folha;
        l->addWidget(Titulo(folha, QString::fromUtf8(p.titulo)));

        const QStringList nomes = QString::fromLatin1(p.controles).split(QLatin1Char(' '));
        auto* cabecalhos = new QHBoxLayout;
        const char* legendas[8] = {"CÓDIGO:", "DESCRIÇÃO:", "DATA INICIAL:", "DATA FINAL:",
                                   "GRUPO:",  "SUB GRUPO:", "ITEM:",         "ITEM DO ANEXO:"};
        for (int caixa = 0; caixa < 2; ++caixa) {
            auto* g = new QGroupBox(caixa == 0 ? QStringLiteral(" DADOS DA VIGÊNCIA CONSULTADA ")
                                               : QStringLiteral(" DADOS DO ÍTEM SELECIONADO "),
                                    folha);
            auto* grade = new QGridLayout(g);
            for (int i = 0; i < 4; ++i) {
                const int n = caixa * 4 + i;
                grade->addWidget(new QLabel(QString::fromUtf8(legendas[n]), g), i, 0);
                auto* r = new QLabel(g);
                r->setObjectName(QStringLiteral("LabelCab%1_%2").arg(QLatin1String(p.folha)).arg(n + 1));
                grade->addWidget(r, i, 1);
                (this->*p.cabecalho)[n] = r;
            }
            cabecalhos->addWidget(g);
        }
        l->addLayout(cabecalhos);

        auto* g = new QGroupBox(QString::fromUtf8(p.caixa), folha);
        auto* h = new QHBoxLayout(g);
        auto* campo = new QLineEdit(g);
        campo->setObjectName(nomes[0]);
        this->*p.campo = campo;
        auto* lc = new QVBoxLayout;
        lc->addWidget(campo);
        if (p.dica) lc->addWidget(new QLabel(QString::fromUtf8(p.dica), g));
        if (p.comEnter) h->addWidget(SemAcao(g, "ButtonConsultaNcmItem", QStringLiteral("Consulta NCM")));
        h->addLayout(lc);
        QPushButton* adiciona = Botao(g, nomes[1].toLatin1().constData(), QStringLiteral("&Adiciona"));
        QPushButton* altera = Botao(g, nomes[2].toLatin1().constData(), QStringLiteral("Altera"));
        QPushButton* apaga = Botao(g, nomes[3].toLatin1().constData(), QStringLiteral("Apaga"));
        for (QPushButton* b : {adiciona, altera, apaga}) h->addWidget(b);
        if (p.comVaiAoFim) {
            // The window has a single member for this box, so comVaiAoFim can be set in one row
            // only; a second one would overwrite the pointer. It starts checked, so an add goes to
            // the end of the list unless the user clears it.
            CheckBoxVaiAoFim = new QCheckBox(QStringLiteral("Vai ao fim"), g);
            CheckBoxVaiAoFim->setObjectName(QStringLiteral("CheckBoxVaiAoFim"));
            CheckBoxVaiAoFim->setChecked(true);
            h->addWidget(CheckBoxVaiAoFim);
        }
        l->addWidget(g);
        auto* lista = new ui::DBGrid(folha);
        lista->setObjectName(QStringLiteral("DBGrid") + QLatin1String(p.folha));
        this->*p.grade = lista;
        l->addWidget(lista, 1);
        QPushButton* retorna = Botao(folha, nomes[4].toLatin1().constData(), QStringLiteral("&Retornar"));
        l->addWidget(retorna, 0, Qt::AlignLeft);

        // The connections keep this pointer for the life of the window. That works because
        // kPaginas is a static array; a local copy of the row would be gone by the first click.
        const PaginaCodigos* pp = &p;
        const std::pair<QPushButton*, void (*)(T&, const PaginaCodigos&)> acoes[] = {
            {adiciona, &Adiciona}, {altera, &Altera}, {apaga, &Apaga}, {retorna, &Retorna}};
        for (const auto& [b, acao] : acoes) {
            // Copied to a plain variable because a structured binding cannot be captured by a
            // lambda before C++20.
            const auto a = acao;
            connect(b, &QPushButton::clicked, this,
                    [this, a, pp] { registros::ExecutaTratando([this, a, pp] { a(*this, *pp); }); });
        }
        if (p.comEnter)
            connect(campo, &QLineEdit::returnPressed, this,
                    [this, pp] { registros::ExecutaTratando([this, pp] { Adiciona(*this, *pp); }); });
    }

    // The item page's openers.
    QHBoxLayout* barra = PaginaMvaItem->BarraBotoes;
    Button60 = Botao(PaginaMvaItem, "Button60", QStringLiteral("&NCMs Deste Item"));
    Button64 = Botao(PaginaMvaItem, "Button64", QStringLiteral("&CESTs Deste Item"));
    // The openers go in before the last item of the item page's bar, which keeps its place at the
    // end.
    for (QPushButton* b : {Button60, Button64}) barra->insertWidget(barra->count() - 1, b);
    connect(Button60, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button60Click(); }); });
    connect(Button64, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button64Click(); }); });
}

void TFrCadastrosApl2::MostraNcmsItemMva(int volta, const QString& codItem, const QString& ordem) {
    MostraPagina(*this, Ncms(), volta, codItem, ordem);
}
void TFrCadastrosApl2::MostraCestsItemMva(int volta, const QString& codItem, const QString& ordem) {
    MostraPagina(*this, Cests(), volta, codItem, ordem);
}

void TFrCadastrosApl2::MostraNcmsItemVigencia(const QString& ordem) {
    fb::Query* q = DBGrid4->dataSource() ? DBGrid4->DataSet() : nullptr;
    // The item is read from CODIGO_ITEM, not from CODIGO as in the other lists. Without a current
    // row the page would be opened with an empty item code.
    const QString item = q && q->Active() && !q->IsEmpty()
                             ? std::as_const(*q).FieldByName(QStringLiteral("CODIGO_ITEM")).AsString()
                             : QString();
    MostraPagina(*this, NcmsDaVigencia(), 1, item, ordem);
}
void TFrCadastrosApl2::AtualizaNcmsItemVigencia(const QString& ordem) {
    ExecutaAtualiza(QStringLiteral("AtualizaNcmsItemVigencia"), ordem);
}

void TFrCadastrosApl2::DBGrid4DblClick() {
    fb::Query* q = DBGrid4->dataSource() ? DBGrid4->DataSet() : nullptr;
    // Tested here because MostraNcmsItemVigencia accepts a missing row; a double-click on an empty
    // grid then leaves the user where he was.
    if (!q || !q->Active() || q->IsEmpty()) return;
    MostraNcmsItemVigencia(QString());
    EditNcmItemVigencia->setFocus();
}
// The buttons built above call Adiciona, Altera, Apaga and Retorna directly, not through these
// methods. Behaviour added in a handler here would not reach a click, so it belongs in the shared
// functions.
void TFrCadastrosApl2::Button11Click() { Adiciona(*this, NcmsDaVigencia()); }
void TFrCadastrosApl2::Button12Click() { Altera(*this, NcmsDaVigencia()); }
void TFrCadastrosApl2::Button13Click() { Apaga(*this, NcmsDaVigencia()); }
void TFrCadastrosApl2::BitBtn9Click() { Retorna(*this, NcmsDaVigencia()); }

void TFrCadastrosApl2::Button60Click() {
    const QString item = CodigoDaLinha(DBGrid23);
    if (item.isEmpty()) throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    // The 1 is the mode that Retorna requires for going back to the item page; another value would
    // open the page but make its "&Retornar" fail.
    MostraNcmsItemMva(1, item, QString());
    Edit199->setFocus();
}

void TFrCadastrosApl2::Button64Click() {
    // Takes the same item row as the NCM opener, from DBGrid23, and refuses an empty list before
    // the page is shown.
    const QString item = CodigoDaLinha(DBGrid23);
    if (item.isEmpty()) throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    MostraCestsItemMva(1, item, QString());
}

void TFrCadastrosApl2::AdicionaNcmItem() { Adiciona(*this, Ncms()); }
void TFrCadastrosApl2::Button228Click() { AdicionaNcmItem(); }
void TFrCadastrosApl2::Button229Click() { Altera(*this, Ncms()); }
void TFrCadastrosApl2::Button230Click() { Apaga(*this, Ncms()); }
void TFrCadastrosApl2::BitBtn34Click() { Retorna(*this, Ncms()); }
void TFrCadastrosApl2::Button66Click() { Adiciona(*this, Cests()); }
void TFrCadastrosApl2::Button67Click() { Altera(*this, Cests()); }
void TFrCadastrosApl2::Button68Click() { Apaga(*this, Cests()); }
void TFrCadastrosApl2::BitBtn43Click() { Retorna(*this, Cests()); }
