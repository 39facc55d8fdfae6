// The application taxpayer register, the service orders of the office and
// the municipalities register of the register window.
//
// Taxpayers are keyed by their state inscription: the panel writes the row
// found by the inscription it was filled from, refuses a CNPJ or an
// inscription another row holds, and fills CODIGO from the table's generator
// (ANTCOD_EMP and ANTCOD_ESTAB 0: no audited company) on every insert. The
// imported taxpayers are carried over in one unit of work, the audited
// establishment with its company and establishment codes.
//
// Service orders follow the register protocol with the statement asked a
// second time; an imported order is taken over with one company row per
// distinct inscription, and the taxpayers missing from the register are
// registered on the way, all in one unit of work.
//
// Municipalities are listed and loaded in bulk only: from a batch of the
// service-order import, replacing the register as one unit of work and
// numbered from 1 in name order, and from their own text file, whose keys are
// kept and after which the generator stands at the highest key.

#include "registers/ImportaMunicipios.h"
#include "registers/LinhaDeBotoes.h"
#include "registers/TFrCadastrosApl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "queries/TFrConsultaApl.h"
#include "records/Aberturas.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "records/TInfServico.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

#include <vector>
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

const QString kVazia = QStringLiteral("tabela vazia ou nenhum registro selecionado");
const QString kJaCadastrado = QStringLiteral("contribuinte Já Cadastrado");

// Builds one panel column. The label goes through fromUtf8 because the captions carry accents,
// while the field name is plain Latin-1. Leaving the literal out means text; the flag below is set
// from the field name alone, so a column called CNPJ gets it in whichever register declares it.
Coluna Col(const char* nome, const char* rotulo, Literal literal = Literal::Texto) {
    Coluna c{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
    // A CNPJ typed for a taxpayer goes into its papers: its check digits must hold.
    c.documento = c.nome == QLatin1String("CNPJ");
    return c;
}

QPushButton* Botao(QWidget* pai, const char* nome, const char* rotulo) {
    auto* b = new QPushButton(QString::fromUtf8(rotulo), pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a dialog an auto-default button can be pressed by Enter typed in some edit field. Turning
    // that off keeps Enter from starting an import or a take-over.
    b->setAutoDefault(false);
    return b;
}

// A default-built value is SQL NULL. Its storage then has index 0, which is how Button7Click and
// Button117Click recognise a blank number before reading it with std::get.
fb::Value Nulo() { return fb::Value(); }
fb::Value Inteiro(qint64 v) { return fb::Value(fb::Value::Storage(int64_t(v))); }
// A text as typed: blank gives NULL, otherwise the text untrimmed.
fb::Value Texto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}
// A text always written, the empty one too.
fb::Value TextoSempre(const QString& t) { return fb::Value(fb::Value::Storage(t)); }
// A blank text and a text that is not a date both give NULL, with no error raised. A caller that
// must tell the two apart has to test the text itself first.
fb::Value Data(const QString& t) {
    QDate d;
    if (Rotinasgerais::Trim(t).isEmpty() || !text::TryStrToDate(Rotinasgerais::Trim(t), d)) return fb::Value();
    return fb::Value(fb::Value::Storage(d));
}

// A whole number as typed: an optional minus and digits.
bool LeInteiro(const QString& texto, qint64& valor) {
    // At most 18 digits are accepted, and the largest qint64 has 19, so the conversion below
    // cannot overflow. "+5", "1.200" and "12,0" do not match. On a refusal valor keeps what it
    // held, which callers use by setting a default of 0 beforehand.
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString t = Rotinasgerais::Trim(texto);
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

// The number an imported or recorded text gives as the number literal
// routine reads it (the digits, a leading minus, a decimal comma): NULL for a
// blank text; a value with decimals is refused naming its origin.
fb::Value NumeroDe(const QString& texto, const QString& origem) {
    // The routine answers the word NULL for a blank text, and that becomes a real NULL value here.
    // Whatever else it returns must still pass LeInteiro, so a number with decimals or with more
    // than 18 digits ends in the exception, with origem telling the user which field it came from.
    const QString literal = Rotinasgerais::TrataNumeroFirebird(texto);
    if (literal == QLatin1String("NULL")) return fb::Value();
    qint64 v = 0;
    if (!LeInteiro(literal, v))
        throw ErroCadastro(origem + QStringLiteral(": '") + texto + QStringLiteral("' não é um número inteiro"));
    return Inteiro(v);
}

QString Campo(const fb::Query& q, const char* nome) { return q.FieldByName(QLatin1String(nome)).AsString(); }

// A prepared statement of the application database on the module's
// transaction.
std::unique_ptr<fb::BoundCommand> Prepara(const QString& sql) {
    // Callers rely on the exception here instead of testing for an open database themselves. They
    // prepare outside Unidade and execute inside it, so a statement that cannot be prepared fails
    // before the first row is written.
    Tdmarquivosapl& dm = ModuloAplicacao();
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // Firebird prepares a statement within a transaction, so one must be running before the
    // command is built.
    dm.tr()->EnsureStarted();
    return std::make_unique<fb::BoundCommand>(*dm.db(), *dm.tr(), sql);
}

// Insert("T", {"A", "B"}) gives "INSERT INTO T (A, B) VALUES (?, ?)". The values are bound by
// position, so whoever executes it must supply them in the order of colunas. Names are joined in
// as they stand: pass constants, or a name already checked against the catalogue as
// ImportaTxtMunicipios does.
QString Insert(const QString& tabela, const QStringList& colunas) {
    return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

// The page control that holds a page of the window.
ui::PageControl* ControleDe(QWidget* pagina) {
    // The climb starts at the parent and stops at the nearest page control, so with nested
    // controls a page finds the innermost one holding it. A page not yet placed in the window
    // gives null.
    for (QWidget* w = pagina ? pagina->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* c = qobject_cast<ui::PageControl*>(w)) return c;
    return nullptr;
}

// Does nothing for a page that has no page control above it.
void Ativa(QWidget* pagina) {
    if (ui::PageControl* c = ControleDe(pagina)) c->setActivePage(pagina);
}

// A plain sub-page beside a register page, in the same page control.
QWidget* SubPagina(CadastroPagina* irma, const char* nome, const char* titulo) {
    // The sister page must already be in the window, because the control found here is used
    // without a test. That is why the Monta methods call AdicionaPagina before their first
    // SubPagina.
    ui::PageControl* c = ControleDe(irma);
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(nome));
    auto* l = new QVBoxLayout(p);
    auto* t = new QLabel(QString::fromUtf8(titulo), p);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    t->setFont(f);
    l->addWidget(t);
    l->addLayout(new QHBoxLayout);  // the button row
    c->addPage(p, p->objectName());
    Rotinasgerais::EscondeAbas(c);
    return p;
}

QHBoxLayout* BarraDe(QWidget* subPagina) {
    // Item 0 of the layout is the title and item 1 the empty row SubPagina adds for the buttons.
    // The position is fixed: a widget inserted above that row would make the inner cast give null,
    // and the callers add their buttons to the result directly.
    return qobject_cast<QHBoxLayout*>(qobject_cast<QVBoxLayout*>(subPagina->layout())->itemAt(1)->layout());
}

ui::DBGrid* GradeEm(QWidget* subPagina, const char* nome) {
    auto* g = new ui::DBGrid(subPagina);
    g->setObjectName(QString::fromLatin1(nome));
    subPagina->layout()->addWidget(g);
    // The grid alone has a stretch factor, so it takes the height left over while the title,
    // buttons and group boxes keep their own size.
    qobject_cast<QVBoxLayout*>(subPagina->layout())->setStretchFactor(g, 1);
    return g;
}

// The columns of AA000_CADCONTRIB the panel writes, in the register's order.
const QStringList& ColunasContrib() {
    // Positions matter here. INSCRICAO must stay first, because BitBtn25Click and Button7Click
    // supply it separately and walk the rest from mid(1); END_MUNICIPIO must stay at index 9,
    // because Button7Click cuts it out by position. Each name after the first also needs a
    // matching column in MontaPaginaCadContrib, as the save looks up its edit field by that name.
    static const QStringList c{QStringLiteral("INSCRICAO"),       QStringLiteral("CNPJ"),
                               QStringLiteral("NOME"),            QStringLiteral("END_LOGRAD_TIPO"),
                               QStringLiteral("END_LOGRAD_NOME"), QStringLiteral("END_NUMERO"),
                               QStringLiteral("END_BAIRRO"),      QStringLiteral("END_CEP"),
                               QStringLiteral("END_CODIGO"),      QStringLiteral("END_MUNICIPIO"),
                               QStringLiteral("END_UF"),          QStringLiteral("DDD"),
                               QStringLiteral("FONES"),           QStringLiteral("NOME_FANTASIA"),
                               QStringLiteral("EMAIL"),           QStringLiteral("ATIVIDADE_DESCR"),
                               QStringLiteral("END_COMPLEM")};
    return c;
}

// The same three columns, in the same order, as the values ChavesNovoContrib returns. Change the
// two together, since nothing but the position ties a value to its column.
const QStringList kChavesNovoContrib{QStringLiteral("CODIGO"), QStringLiteral("ANTCOD_EMP"),
                                     QStringLiteral("ANTCOD_ESTAB")};

// The insert of a new register row: CODIGO from the generator, no audited
// company, then the given columns.
QString InsertContrib(const QStringList& colunas) { return Insert(Geralbrevanton::AA000_CADCONTRIB, kChavesNovoContrib + colunas); }

// Each call draws a new key. Firebird generators stand outside transaction control, so a key drawn
// for an insert that is then undone is not given back and leaves a gap in CODIGO. Callers
// therefore ask for it as late as they can, after their refusals and skips.
std::vector<fb::Value> ChavesNovoContrib(Tdmarquivosapl& dm, qint64 emp = 0, qint64 estab = 0) {
    return {Inteiro(dm.ProximoCodigo(Geralbrevanton::AA000_CADCONTRIB)), Inteiro(emp), Inteiro(estab)};
}

}  // namespace

// =============================================================== taxpayers

void TFrCadastrosApl::MontaPaginaCadContrib() {
    Definicao d;
    d.titulo = QStringLiteral("CADASTRO DE CONTRIBUINTES NIVEL APLICAÇÃO");
    d.tabela = Geralbrevanton::AA000_CADCONTRIB;
    d.chave = QStringLiteral("INSCRICAO");
    d.rotuloChave = QStringLiteral("Inscrição Estadual:");
    d.chaveDigitada = true;
    // The inscription is the key and can itself be edited. The panel then holds the new value
    // while the row is still stored under the old one, which Button47Click keeps in
    // InscricaoPainelContrib for the WHERE of the update.
    d.chaveMudaNaAlteracao = true;
    d.literalChave = Literal::Inteiro;
    d.colunas = {Col("CNPJ", "CNPJ:", Literal::Inteiro),
                 Col("NOME", "Nome:"),
                 Col("NOME_FANTASIA", "Nome de Fantasia:"),
                 Col("END_LOGRAD_TIPO", "Logradoro, Tipo:"),
                 Col("END_LOGRAD_NOME", "Logradouro, Nome:"),
                 Col("END_NUMERO", "Número:"),
                 Col("END_COMPLEM", "Complemento (end):"),
                 Col("END_BAIRRO", "Bairro:"),
                 Col("END_CEP", "CEP:"),
                 Col("END_CODIGO", "Município, Código"),
                 Col("END_MUNICIPIO", "Município, Nome:"),
                 Col("END_UF", "UF:"),
                 Col("DDD", "DDD:"),
                 Col("FONES", "Fones:"),
                 Col("EMAIL", "E-mail:"),
                 Col("ATIVIDADE_DESCR", "Descrição da Atividade:")};
    d.forma = Forma::A;
    d.consistencia = false;
    d.larguraMaxima = 300;
    // The argument is the field to sort by, or an empty text when no order was asked for.
    // DBGrid6TitleClick passes the name of the clicked column through PreparaTela to this query.
    d.consulta = [](const QString& ordem) { return ModuloAplicacao().AaCadContrib(ordem); };
    d.nomePagina = QStringLiteral("TabSheet2_6_1_Pagina");
    d.nomeGrade = QStringLiteral("DBGrid6");
    d.nomePainel = QStringLiteral("GroupBoxCadContrib");
    d.nomeRetorna = QStringLiteral("BitBtn6");
    d.nomeAdiciona = QStringLiteral("Button46");
    d.nomeAltera = QStringLiteral("Button47");
    d.nomeExclui = QStringLiteral("Button48");
    d.nomeOk = QStringLiteral("BitBtn25");
    d.nomeDesiste = QStringLiteral("BitBtn26");
    // BitBtn25Click reads this text and the prefix below back through definicao(), because it
    // replaces the page's own save but reports errors with the same wording.
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn25Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: ");
    PaginaCadContrib = new CadastroPagina(d);
    CadastroPagina* p = PaginaCadContrib;
    DBGrid6 = p->Grade;

    // The two fax fields: cleared by "&Adiciona", never filled nor saved.
    auto* fax = new QGridLayout;
    EditFaxDdd = new QLineEdit(p->Painel);
    EditFaxDdd->setObjectName(QStringLiteral("EditFaxDdd"));
    EditFaxFone = new QLineEdit(p->Painel);
    EditFaxFone->setObjectName(QStringLiteral("EditFaxFone"));
    fax->addWidget(new QLabel(QStringLiteral("Fax, DDD:"), p->Painel), 0, 0);
    fax->addWidget(EditFaxDdd, 0, 1);
    fax->addWidget(new QLabel(QStringLiteral("Fax, fone:"), p->Painel), 1, 0);
    fax->addWidget(EditFaxFone, 1, 1);
    p->AreaExtra->addLayout(fax);

    // The new buttons go in front of the bar's last item. The position moves on with each
    // insertion, so they keep the order of the list: with 6 items in the bar they land at 5, 6 and
    // 7, and the former last item ends at 8.
    int posicao = p->BarraBotoes->count() - 1;
    QPushButton* pegaOs = Botao(p, "Button1", "Pega da OS importada");
    QPushButton* pegaAud = Botao(p, "Button117", "Pega das Auditorias");
    QPushButton* csAud = Botao(p, "Button189", "Cs empresas Auditorias");
    for (QPushButton* b : {pegaOs, pegaAud, csAud}) p->BarraBotoes->insertWidget(posicao++, b);
    // Drops every receiver of the button's click before connecting the new one. The page's own
    // Adiciona, Altera, Exclui and Ok buttons pass through here too, and a receiver left in place
    // would run beside the handler of this window. The handlers can throw, so they are called
    // inside ExecutaTratando and not straight from the signal.
    const auto liga = [this](QPushButton* b, void (TFrCadastrosApl::*h)()) {
        disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        connect(b, &QPushButton::clicked, this, [this, h] { registros::ExecutaTratando([this, h] { (this->*h)(); }); });
    };
    liga(pegaOs, &TFrCadastrosApl::Button1Click);
    liga(pegaAud, &TFrCadastrosApl::Button117Click);
    liga(csAud, &TFrCadastrosApl::Button189Click);
    liga(p->BotaoAdiciona, &TFrCadastrosApl::Button46Click);
    liga(p->BotaoAltera, &TFrCadastrosApl::Button47Click);
    liga(p->BotaoExclui, &TFrCadastrosApl::Button48Click);
    liga(p->BotaoOk, &TFrCadastrosApl::BitBtn25Click);

    // The names run from the outermost tab to the innermost, tabs and page controls in turn. This
    // has to come before SubPagina below, which finds its page control by climbing from this page.
    AdicionaPagina(p, {QStringLiteral("TabSheet2"), QStringLiteral("PageControlTab2"), QStringLiteral("TabSheet2_6"),
                       QStringLiteral("PageControlTab2_6"), QStringLiteral("TabSheet2_6_1")});
    connect(DBGrid6, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid6TitleClick(c); }); });

    // The taxpayers of the imported service orders.
    TabSheet2_6_2 = SubPagina(p, "TabSheet2_6_2", "SELECIONA CONTRIBUINTE IMPORTADO COM OS´s");
    QPushButton* desiste = Botao(TabSheet2_6_2, "BitBtn7", "&Desiste");
    QPushButton* transporta = Botao(TabSheet2_6_2, "Button7", "Transporta");
    BarraDe(TabSheet2_6_2)->addWidget(desiste);
    BarraDe(TabSheet2_6_2)->addWidget(transporta);
    BarraDe(TabSheet2_6_2)->addStretch();
    DBGrid7 = GradeEm(TabSheet2_6_2, "DBGrid7");
    // Several rows can be marked for Transporta, which works on the marked rows. A double click
    // uses the current row alone, whatever else is marked, and writes to a different table.
    DBGrid7->setMultiSelect(true);
    liga(desiste, &TFrCadastrosApl::BitBtn7Click);
    liga(transporta, &TFrCadastrosApl::Button7Click);
    connect(DBGrid7, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid7DblClick(); }); });
}

void TFrCadastrosApl::PreparaTelaCadContrib(const QString& ordem) { PaginaCadContrib->PreparaTela(ordem); }

void TFrCadastrosApl::Button46Click() {
    // The operation codes are shared by the panel and the switch in BitBtn25Click: 1 includes, 2
    // alters, 3 excludes. The page knows nothing of the two fax fields, so they have to be cleared
    // here by hand.
    PaginaCadContrib->Operacao(1);
    EditFaxDdd->clear();
    EditFaxFone->clear();
}

namespace {

// Altera and Exclui: a row is found by its inscription, so a row without
// one is refused here. True when the panel may be filled from the row.
bool LinhaComInscricao(CadastroPagina* p) {
    // A current row whose CNPJ is NULL is treated like an empty grid and gets the same message.
    if (p->GradeVazia() || std::as_const(*p->Dados()).FieldByName(QStringLiteral("CNPJ")).IsNull()) {
        ui::dialogs().Message(kVazia);
        return false;
    }
    // The update and the delete look for INSCRICAO = ?, and in SQL a NULL column never equals a
    // parameter. Without this stop the user would fill in and confirm a panel whose statement
    // touches no row.
    if (p->ChaveAtual().isEmpty()) {
        ui::dialogs().Message(
            QStringLiteral("contribuinte sem inscrição estadual: não pode ser alterado nem excluído neste cadastro"));
        return false;
    }
    return true;
}

}  // namespace

void TFrCadastrosApl::Button47Click() {
    if (!LinhaComInscricao(PaginaCadContrib)) return;
    // Taken before the panel opens, while the grid still gives the stored key. From then on the
    // edit field may hold a different inscription, and this copy is what leads back to the row.
    InscricaoPainelContrib = PaginaCadContrib->ChaveAtual();
    PaginaCadContrib->Operacao(2);
}

void TFrCadastrosApl::Button48Click() {
    if (!LinhaComInscricao(PaginaCadContrib)) return;
    // The delete uses this copy and not the text of the panel, both for the test of whether the
    // row may go and for the WHERE.
    InscricaoPainelContrib = PaginaCadContrib->ChaveAtual();
    PaginaCadContrib->Operacao(3);
}

void TFrCadastrosApl::BitBtn26Click() { PaginaCadContrib->Desiste(); }
// The dialog result tells the caller how the window was left: 2 for a return without a choice, 1
// for a double click on a row. QDialog itself uses 0 for a rejected dialog, so the three endings
// stay distinct.
void TFrCadastrosApl::BitBtn6Click() { done(2); }
void TFrCadastrosApl::DBGrid6DblClick() { done(1); }

void TFrCadastrosApl::DBGrid6TitleClick(int coluna) { PreparaTelaCadContrib(DBGrid6->Column(coluna).FieldName()); }

void TFrCadastrosApl::BitBtn25Click() {
    CadastroPagina* p = PaginaCadContrib;
    // Read once, so the checks, the question, the switch and the error text all speak of the same
    // operation.
    const int op = p->Op;
    try {
        if (op == 1 || op == 2) {
            // A non-empty answer is the warning to show. The return leaves the panel open with
            // what was typed, so the user can correct it and press Ok again.
            const QString aviso = p->CaracteresSemLugar();
            if (!aviso.isEmpty()) {
                ui::dialogs().Message(aviso, QStringLiteral("ATENCAO"), ui::Dialogs::Icon::Warning);
                return;
            }
            // The inscription may be left empty only by an inclusion; the
            // CNPJ is always a whole number.
            qint64 n = 0;
            const QString insc = p->EditChave->text();
            // For an inclusion a blank inscription skips the test, as its key comes from the
            // generator later. For an alteration the blank reaches LeInteiro, fails and is
            // refused. A filled one must be a whole number in both cases: "12a" throws whether op
            // is 1 or 2.
            if ((op == 2 || !Rotinasgerais::Trim(insc).isEmpty()) && !LeInteiro(insc, n))
                throw ErroCadastro(QStringLiteral("VALOR INVÁLIDO no campo Inscrição Estadual: '") + insc +
                                   QLatin1Char('\''));
            if (!LeInteiro(p->Edit(QStringLiteral("CNPJ"))->text(), n))
                throw ErroCadastro(QStringLiteral("VALOR INVÁLIDO no campo CNPJ: '") +
                                   p->Edit(QStringLiteral("CNPJ"))->text() + QLatin1Char('\''));
        }
        // An operation outside 1 to 3 is not put to the user; it goes on to the default case of
        // the switch, which throws. Answering no closes the panel and writes nothing.
        if (op >= 1 && op <= 3 &&
            !Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + p->TextoOperacao() +
                                     QStringLiteral(". Confirma esta operação"))) {
            p->Painel->setVisible(false);
            return;
        }
        Tdmarquivosapl& dm = ModuloAplicacao();
        // Gives the values in the order of ColunasContrib, with the inscription handed in because
        // the caller decides it: typed, drawn from the generator, or changed. The CNPJ goes in as
        // a number, so "00012" is written as 12; it was tested above, which is why the result of
        // LeInteiro is not looked at here. Other fields give NULL when blank.
        const auto valores = [p](qint64 inscricao) {
            std::vector<fb::Value> v{Inteiro(inscricao)};
            for (const QString& c : ColunasContrib().mid(1)) {
                const QString t = p->Edit(c)->text();
                if (c == QLatin1String("CNPJ")) {
                    qint64 n = 0;
                    LeInteiro(t, n);
                    v.push_back(Inteiro(n));
                } else {
                    v.push_back(Texto(t));
                }
            }
            return v;
        };
        const QString inscricaoTexto = Rotinasgerais::Trim(p->EditChave->text());
        const auto inscricaoDeOutro = [&](qint64 n) {
            ui::dialogs().Message(QStringLiteral("inscrição estadual ") + QString::number(n) +
                                  QStringLiteral(" já cadastrada em outro contribuinte"));
        };
        switch (op) {
        case 1: {
            // The refusals of this case return instead of breaking out of the switch, so the panel
            // stays open and the list is not reloaded. Both come before a key is drawn.
            if (dm.ContribAplJaExiste(Rotinasgerais::Trim(p->Edit(QStringLiteral("CNPJ"))->text()))) {
                ui::dialogs().Message(kJaCadastrado);
                return;
            }
            qint64 inscricao = 0;
            if (!inscricaoTexto.isEmpty()) {
                LeInteiro(inscricaoTexto, inscricao);
                if (dm.AaContribJaCadastrado(QString::number(inscricao))) {
                    inscricaoDeOutro(inscricao);
                    return;
                }
            }
            // A key of the generator: CODIGO, and the inscription left empty.
            std::vector<fb::Value> v = ChavesNovoContrib(dm);
            // Index 0 is CODIGO, first in kChavesNovoContrib. With no inscription typed and a
            // CODIGO of 57 drawn, the row is stored with INSCRICAO 57 as well, so the new row
            // still has a key by which it can be altered or excluded later.
            if (inscricaoTexto.isEmpty()) inscricao = std::get<int64_t>(v[0].storage());
            const std::vector<fb::Value> resto = valores(inscricao);
            // The three key values followed by the 17 of ColunasContrib make the 20 parameters of
            // InsertContrib, in the same order as its column list.
            v.insert(v.end(), resto.begin(), resto.end());
            auto insere = Prepara(InsertContrib(ColunasContrib()));
            dm.Unidade([&] { insere->Execute(v); });
            break;
        }
        case 2: {
            qint64 antiga = 0, nova = 0;
            LeInteiro(InscricaoPainelContrib, antiga);
            LeInteiro(inscricaoTexto, nova);
            // An unchanged inscription is not looked up, because the search would find the very
            // row being altered and refuse it. Changing 100 to 200 is refused when a row with 200
            // exists.
            if (nova != antiga && dm.AaContribJaCadastrado(QString::number(nova))) {
                inscricaoDeOutro(nova);
                return;
            }
            QStringList sets;
            for (const QString& c : ColunasContrib()) sets << c + QStringLiteral(" = ?");
            auto altera = Prepara(QStringLiteral("UPDATE ") + Geralbrevanton::AA000_CADCONTRIB + QStringLiteral(" SET ") +
                                  sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE INSCRICAO = ?"));
            std::vector<fb::Value> v = valores(nova);
            // The old inscription is the last parameter, after the 17 of the SET list, since WHERE
            // comes last in the statement. INSCRICAO therefore appears twice: first with its new
            // value, here with the one that finds the row.
            v.push_back(Inteiro(antiga));
            dm.Unidade([&] { altera->Execute(v); });
            break;
        }
        case 3: {
            // Zero allows the exclusion; another number is the reason shown to the user. This
            // refusal leaves by break, so unlike those of the other cases it reloads the list and
            // closes the panel, there being nothing to correct in it.
            const int motivo = dm.MotivoNaoExcluirCadContrib(InscricaoPainelContrib);
            if (motivo != 0) {
                ui::dialogs().Message(QStringLiteral("registro não pode ser excluido por motivo ") +
                                      QString::number(motivo));
                break;
            }
            qint64 antiga = 0;
            LeInteiro(InscricaoPainelContrib, antiga);
            auto exclui = Prepara(QStringLiteral("DELETE FROM ") + Geralbrevanton::AA000_CADCONTRIB +
                                  QStringLiteral(" WHERE INSCRICAO = ?"));
            dm.Unidade([&] { exclui->Execute({Inteiro(antiga)}); });
            break;
        }
        default:
            throw ErroCadastro(p->definicao().textoErroOperacao + QString::number(op) + QStringLiteral(")"));
        }
        // Reached after a write and after a refused exclusion. The empty order asks for the list
        // without a chosen sort column, so a sort picked by a title click is not carried over.
        PreparaTelaCadContrib(QString());
    } catch (const std::exception& e) {
        // Everything thrown above, the field checks included, gets the register's prefix here and
        // goes on to the caller. The panel is still open then, as the line that hides it is not
        // reached.
        throw ErroCadastro(p->definicao().prefixoErroSalva + registros::TextoFalha(e));
    }
    p->Painel->setVisible(false);
}

// ------------------------------------------------ imported taxpayers

void TFrCadastrosApl::Button1Click() {
    Tdmarquivosapl& dm = ModuloAplicacao();
    // The grid lets go of its former query before it is given a new one. The other handlers that
    // fill a grid keep the same order.
    dm.LiberaGrade(DBGrid7);
    DBGrid7->setDataSource(dm.Os_CsContribInscrito2(QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid7, 300);
    Ativa(TabSheet2_6_2);
}

void TFrCadastrosApl::BitBtn7Click() {
    ModuloAplicacao().LiberaGrade(DBGrid7);
    PaginaCadContrib->AtivaPagina();
}

void TFrCadastrosApl::Button7Click() {
    fb::Query* q = DBGrid7->DataSet();
    // A grid without a query gives an empty selection, so it ends in the same message as a grid
    // with no row marked.
    const QList<fb::Query::Bookmark> marcadas = q ? DBGrid7->SelectedRows() : QList<fb::Query::Bookmark>();
    if (marcadas.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("nenhuma linha selecionada"));
        return;
    }
    Tdmarquivosapl& dm = ModuloAplicacao();
    // Answering no skips the inserts only. The grid is released and the register shown again
    // either way, so the marks are gone after this question.
    if (Rotinasgerais::Pergunta(QStringLiteral("transporta contribuintes para contribuintes_vistoria "))) {
        // The same-named columns of the imported row, INSCRICAO first.
        const QStringList colunas = ColunasContrib().mid(0, 9) + ColunasContrib().mid(10);  // no END_MUNICIPIO
        // Prepared once and executed for each row. The column list here, the three keys and then
        // INSCRICAO first, sets the order in which the vector v is filled below.
        auto insere = Prepara(InsertContrib(colunas));
        dm.Unidade([&] {
            QSet<qint64> inseridas;
            for (fb::Query::Bookmark b : marcadas) {
                const QString inscricao = q->FieldOfBookmark(b, QStringLiteral("INSCRICAO")).AsString();
                const fb::Value n = NumeroDe(inscricao, QStringLiteral("inscrição"));
                // Storage index 0 means NULL, and such a blank inscription is looked up as 0. The
                // comparison is by number, so "0101" and "101" count as the same taxpayer.
                const qint64 chave = n.storage().index() == 0 ? 0 : std::get<int64_t>(n.storage());
                // A taxpayer already present is passed over without a message, and so is an
                // inscription marked twice: with 101, 102 and 101 marked, the third row is
                // skipped. The test stands before ChavesNovoContrib so that a skipped row uses up
                // no key.
                if (inseridas.contains(chave) || dm.AaContribJaCadastrado(QString::number(chave))) continue;
                std::vector<fb::Value> v = ChavesNovoContrib(dm);
                v.push_back(n);
                for (const QString& c : colunas.mid(1)) {
                    const QString t = q->FieldOfBookmark(b, c).AsString();
                    // A CNPJ that is not a whole number throws from inside the unit of work, so
                    // the rows inserted before it are undone too. The message names the
                    // inscription, as the user may have marked many rows.
                    v.push_back(c == QLatin1String("CNPJ") ? NumeroDe(t, QStringLiteral("CNPJ da inscrição ") + inscricao)
                                                           : Texto(t));
                }
                insere->Execute(v);
                inseridas.insert(chave);
            }
        });
    }
    dm.LiberaGrade(DBGrid7);
    PreparaTelaCadContrib(QString());
}

void TFrCadastrosApl::DBGrid7DblClick() {
    fb::Query* q = DBGrid7->DataSet();
    // The double click can arrive on an empty grid, and the code below reads the current row at
    // once.
    if (!q || !q->Active() || q->IsEmpty()) return;
    Tdmarquivosapl& dm = ModuloAplicacao();
    const fb::Query& linha = *q;
    // Answering no releases the grid, while the refusal for a known CNPJ further down leaves it
    // filled so another row can be picked.
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa contribuinte ") + Campo(linha, "NOME") + QStringLiteral(" / ") +
                                 Campo(linha, "CNPJ"))) {
        dm.LiberaGrade(DBGrid7);
        return;
    }
    // Refused when the inspections' taxpayers, the table written, already
    // hold the CNPJ.
    auto existe = Prepara(QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + Geralbrevanton::VIST_CONTRIB +
                          QStringLiteral(" WHERE CNPJ = ?"));
    // The CNPJ is compared as the text the import holds, and the insert below stores that same
    // text. The two must keep the same form, or a taxpayer taken over earlier would not be found
    // again.
    if (!existe->FirstRow({TextoSempre(Campo(linha, "CNPJ"))}).empty()) {
        ui::dialogs().Message(kJaCadastrado);
        return;
    }
    const QStringList colunas{QStringLiteral("INSCRICAO"),   QStringLiteral("CNPJ"),          QStringLiteral("NOME"),
                              QStringLiteral("END_LOGRAD_TIPO"), QStringLiteral("END_LOGRAD_NOME"),
                              QStringLiteral("END_NUMERO"),  QStringLiteral("END_BAIRRO"),    QStringLiteral("END_CEP"),
                              QStringLiteral("END_CODIGO"),  QStringLiteral("END_UF"),        QStringLiteral("DDD"),
                              QStringLiteral("FONES"),       QStringLiteral("NOME_FANTASIA"), QStringLiteral("EMAIL"),
                              QStringLiteral("ATIVIDADE_DESCR"), QStringLiteral("FAX_DDD"), QStringLiteral("FAX_NUMERO"),
                              QStringLiteral("END_COMPLEM")};
    // CODIGO leads, as it does in the column list given to Insert, followed by the 18 columns of
    // colunas: 19 values in all.
    std::vector<fb::Value> v{Inteiro(dm.ProximoCodigo(Geralbrevanton::VIST_CONTRIB))};
    for (const QString& c : colunas) {
        const QString t = linha.FieldByName(c).AsString();
        // This table receives blank fields as empty texts, through TextoSempre, where the
        // application's own register receives NULL. The inscription is the exception: it is
        // written as a number, or as NULL when blank.
        v.push_back(c == QLatin1String("INSCRICAO") ? NumeroDe(t, QStringLiteral("inscrição")) : TextoSempre(t));
    }
    auto insere = Prepara(Insert(Geralbrevanton::VIST_CONTRIB, QStringList{QStringLiteral("CODIGO")} + colunas));
    dm.Unidade([&] { insere->Execute(v); });
    dm.LiberaGrade(DBGrid7);
    PaginaCadContrib->AtivaPagina();
}

void TFrCadastrosApl::Button117Click() {
    // The first pair of brackets fetches the selection function, the second runs it. A service
    // that is not valid ends the handler with nothing written or shown.
    TInfServico s = AberturaSelecionaServico()();
    if (!s.ServicoValido()) return;
    Tdmarquivosapl& dm = ModuloAplicacao();
    const fb::Value cnpj = NumeroDe(s.Estab.CNPJ, QStringLiteral("CNPJ do estabelecimento"));
    // Must come before the std::get below, which would throw on the NULL that a blank CNPJ gives.
    // A number is needed in any case, as the search for an existing taxpayer works by CNPJ.
    if (cnpj.storage().index() == 0) throw ErroCadastro(QStringLiteral("estabelecimento sem CNPJ"));
    if (dm.ContribAplJaExiste(QString::number(std::get<int64_t>(cnpj.storage())))) {
        ui::dialogs().Message(kJaCadastrado);
        return;
    }
    // LeInteiro leaves its target alone on a refusal, so a blank code stays 0, the value a
    // register row has when it belongs to no audited company.
    qint64 emp = 0, estab = 0;
    LeInteiro(s.Estab.CODEMPRESA, emp);
    LeInteiro(s.Estab.CODIGO, estab);
    const QStringList colunas{QStringLiteral("CNPJ"),          QStringLiteral("NOME"),
                              QStringLiteral("INSCRICAO"),     QStringLiteral("END_LOGRAD_TIPO"),
                              QStringLiteral("END_LOGRAD_NOME"), QStringLiteral("END_COMPLEM"),
                              QStringLiteral("END_NUMERO"),    QStringLiteral("END_BAIRRO"),
                              QStringLiteral("END_DISTRITO"),  QStringLiteral("END_MUNICIPIO"),
                              QStringLiteral("END_UF")};
    std::vector<fb::Value> v = ChavesNovoContrib(dm, emp, estab);
    // The values follow colunas one for one, so a column added or moved there has to be added or
    // moved here. The NULL in fourth place belongs to END_LOGRAD_TIPO. With the three keys in
    // front the insert takes 14 parameters.
    const std::vector<fb::Value> resto{cnpj,
                                       Texto(s.Empresa.nome),
                                       NumeroDe(s.Estab.INSCRICAOESTADUAL, QStringLiteral("inscrição do estabelecimento")),
                                       Nulo(),
                                       Texto(s.Estab.LOGRADOURO),
                                       Texto(s.Estab.COMPLEMENTO),
                                       Texto(s.Estab.NUMERO),
                                       Texto(s.Estab.BAIRRO),
                                       Texto(s.Estab.DISTRITO),
                                       Texto(s.Estab.MUNICIPIO),
                                       Texto(s.Estab.UF)};
    v.insert(v.end(), resto.begin(), resto.end());
    auto insere = Prepara(InsertContrib(colunas));
    dm.Unidade([&] { insere->Execute(v); });
    PreparaTelaCadContrib(QString());
}

// Only shows the codes chosen; neither the register nor its grid is touched.
void TFrCadastrosApl::Button189Click() {
    const QString codigos = FrConsultaAplJanela().SelecionaCodigosEstab();
    if (!codigos.isEmpty()) ui::dialogs().Message(codigos);
}

// ========================================================== service orders

void TFrCadastrosApl::MontaPaginaOsApl() {
    Definicao d;
    d.titulo = QStringLiteral("CADASTRO DE OSs DA APLICAÇÃO");
    d.tabela = Geralbrevanton::AA101_OSAPL;
    d.rotuloChave = QStringLiteral("Código:");
    d.colunas = {Col("DATA", "Cata:", Literal::Data),
                 Col("PERIODO_INI", "Período Inicio:", Literal::Data),
                 Col("PERIODO_FIM", "Período Fim:", Literal::Data),
                 Col("CAMPO1", "Campo 1:", Literal::Inteiro),
                 Col("CAMPO2", "Campo 2:", Literal::Inteiro),
                 Col("CODIGOIMP", "codigo Importa:", Literal::Inteiro)};
    d.forma = Forma::A;
    d.consistencia = false;
    // Unlike the taxpayers, the orders are saved by the page's own Salva, so the second question
    // before the statement is switched on here and not written in a handler.
    d.perguntaComando = true;
    d.larguraMaxima = 250;
    d.tituloPainel = QString();
    d.consulta = [](const QString& ordem) { return ModuloAplicacao().CadOsApl(ordem); };
    d.nomePagina = QStringLiteral("TabSheet11_1_Pagina");
    d.nomeGrade = QStringLiteral("DBGrid22");
    d.nomePainel = QStringLiteral("GroupBoxOsApl");
    d.nomeRetorna = QStringLiteral("BitBtn61");
    d.nomeAdiciona = QStringLiteral("Button56");
    d.nomeAltera = QStringLiteral("Button57");
    d.nomeExclui = QStringLiteral("Button58");
    d.nomeOk = QStringLiteral("BitBtn65");
    d.nomeDesiste = QStringLiteral("BitBtn66");
    d.textoErroPainel = QStringLiteral("ERRO FrCadastrosApl::EditaDados_OpOsApl: valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: ");
    PaginaOsApl = new CadastroPagina(d);
    CadastroPagina* p = PaginaOsApl;
    DBGrid22 = p->Grade;
    // The page's own exclusion consults this function, so the rule for orders is supplied here;
    // the taxpayers make the equivalent call in BitBtn25Click.
    p->MotivoNaoExcluir = [](const QString& chave) { return ModuloAplicacao().MotivoNaoExcluirOsApl(chave); };

    // The register's own buttons on a row under its bar (on the bar they
    // would make every register of the window wider than a screen).
    QHBoxLayout* linha = registros::LinhaDeBotoes(p);
    struct Extra {
        const char* nome;
        const char* rotulo;
        void (TFrCadastrosApl::*acao)();
    };
    for (const Extra& e : {Extra{"Button53", "Empresas da OS", &TFrCadastrosApl::Button53Click},
                           Extra{"Button54", "Roteiros da OS", &TFrCadastrosApl::Button54Click},
                           Extra{"Button55", "Auditores da OS", &TFrCadastrosApl::Button55Click},
                           Extra{"Button62", "CONSULTA OS's", &TFrCadastrosApl::Button62Click},
                           Extra{"Button63", "Pega das OS´s Importadas", &TFrCadastrosApl::Button63Click}}) {
        QPushButton* b = Botao(p, e.nome, e.rotulo);
        linha->addWidget(b);
        // Copied out because e refers to an element of a temporary list that is gone once the loop
        // ends, while the lambda runs at a later click.
        const auto acao = e.acao;
        connect(b, &QPushButton::clicked, this,
                [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }

    linha->addStretch();

    AdicionaPagina(p, {QStringLiteral("TabSheet11"), QStringLiteral("PageControlTab11"), QStringLiteral("TabSheet11_1")});
    // The page's heading above its sub-pages.
    if (QWidget* aba = PageControl1->pageByName(QStringLiteral("TabSheet11"))) {
        auto* cabecalho = new QLabel(QStringLiteral("CADASTRO DE ORDENS DE SERVIÇOS NA APLICAÇÃO"), aba);
        cabecalho->setObjectName(QStringLiteral("LabelCadOsApl"));
        qobject_cast<QVBoxLayout*>(aba->layout())->insertWidget(0, cabecalho);
    }
    // Removes this window's earlier answer to the return signal, so that BitBtn61Click is the one
    // that runs. It releases the page's data before closing the window.
    disconnect(p, &CadastroPagina::retorna, this, nullptr);
    connect(p, &CadastroPagina::retorna, this, [this] { BitBtn61Click(); });

    // The companies, routes and auditors of the current order.
    struct Sub {
        QWidget* TFrCadastrosApl::*pagina;
        ui::DBGrid* TFrCadastrosApl::*grade;
        const char* nome;
        const char* titulo;
        const char* nomeGrade;
        const char* nomeRetorna;
        void (TFrCadastrosApl::*retorna)();
    };
    const Sub subs[] = {
        {&TFrCadastrosApl::TabSheet11_2, &TFrCadastrosApl::DBGrid24, "TabSheet11_2",
         "CADASTRO DE OSs DA APLICAÇÃO - EMPRESAS", "DBGrid24", "BitBtn62", &TFrCadastrosApl::BitBtn62Click},
        {&TFrCadastrosApl::TabSheet11_3, &TFrCadastrosApl::DBGrid25, "TabSheet11_3",
         "CADASTRO DE OSs DA APLICAÇÃO - ROTEIROS", "DBGrid25", "BitBtn63", &TFrCadastrosApl::BitBtn63Click},
        {&TFrCadastrosApl::TabSheet11_4, &TFrCadastrosApl::DBGrid26, "TabSheet11_4",
         "CADASTRO DE OSs DA APLICAÇÃO - AUDITORES", "DBGrid26", "BitBtn64", &TFrCadastrosApl::BitBtn64Click},
    };
    // These captions, the LabelsDadosOs columns and the field names in PreparaSubPaginaOs run in
    // parallel. An entry moved in one of them must be moved in the others, or values appear under
    // the wrong heading.
    const char* const legendas[7] = {"CÓDIGO:", "DATA:", "PERÍODO INICIO:", "PERÍODO FIM:",
                                     "CAMPO1:", "CAMPO2:", "CODIGO IMP:"};
    // The index is also the first index of LabelsDadosOs, and the PreparaTelaOsApl methods pass it
    // as 0, 1 and 2 for companies, routes and auditors. Object names use i + 2 so that they match
    // the sheets: i = 0 belongs to TabSheet11_2.
    for (int i = 0; i < 3; ++i) {
        const Sub& s = subs[i];
        QWidget* pagina = SubPagina(p, s.nome, s.titulo);
        this->*s.pagina = pagina;
        QPushButton* retorna = Botao(pagina, s.nomeRetorna, "&Retorna");
        BarraDe(pagina)->addWidget(retorna);
        BarraDe(pagina)->addStretch();
        const auto acao = s.retorna;
        connect(retorna, &QPushButton::clicked, this, [this, acao] { (this->*acao)(); });
        auto* dados = new QGroupBox(QStringLiteral(" DADOS DA OS "), pagina);
        dados->setObjectName(QStringLiteral("GroupBoxDadosOs") + QString::number(i + 2));
        auto* gl = new QGridLayout(dados);
        for (int k = 0; k < 7; ++k) {
            gl->addWidget(new QLabel(QString::fromUtf8(legendas[k]), dados), 0, k);
            LabelsDadosOs[i][k] = new QLabel(dados);
            LabelsDadosOs[i][k]->setObjectName(QStringLiteral("LabelDadosOs%1_%2").arg(i + 2).arg(k));
            gl->addWidget(LabelsDadosOs[i][k], 1, k);
        }
        // Added before the grid, because the order of insertion is the order on screen: title,
        // buttons, the order's data, then the list.
        pagina->layout()->addWidget(dados);
        this->*s.grade = GradeEm(pagina, s.nomeGrade);
    }
    connect(DBGrid24, &QAbstractItemView::doubleClicked, this, [this] { DBGrid24DblClick(); });
}

void TFrCadastrosApl::PreparaTelaOsApl(const QString& ordem) { PaginaOsApl->PreparaTela(ordem); }

namespace {

using ListaOs = ui::DataSource* (Tdmarquivosapl::*)(const QString&, const QString&);

}  // namespace

// One sub-page of the current order: its list, and the order's values above.
static bool PreparaSubPaginaOs(TFrCadastrosApl& w, int i, ui::DBGrid* grade, QWidget* pagina, ListaOs lista,
                               const QString& ordem) {
    CadastroPagina* p = w.PaginaOsApl;
    // The sub-pages have no order of their own: they follow the current row of the main grid. With
    // no row there is no key, and the method returns false before any grid or page is changed.
    const QString chave = p->ChaveAtual();
    if (chave.isEmpty()) {
        ui::dialogs().Message(kVazia);
        return false;
    }
    Tdmarquivosapl& dm = ModuloAplicacao();
    dm.LiberaGrade(grade);
    // The list is a pointer to a member of the data module, taking the order's key and the sort
    // field. This is the one step that differs between the three sub-pages; the rest is common to
    // them.
    grade->setDataSource((dm.*lista)(chave, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 250);
    // The values above the list come from the row already loaded in the main grid, so no further
    // query is needed, and they show the order as it was when that grid was filled.
    const fb::Query& q = *p->Dados();
    const char* const colunas[7] = {"CODIGO", "DATA", "PERIODO_INI", "PERIODO_FIM", "CAMPO1", "CAMPO2", "CODIGOIMP"};
    for (int k = 0; k < 7; ++k) w.LabelsDadosOs[i][k]->setText(text::TextoParaJanela(Campo(q, colunas[k])));
    Ativa(pagina);
    return true;
}

void TFrCadastrosApl::PreparaTelaOsAplContrib(const QString& ordem) {
    PreparaSubPaginaOs(*this, 0, DBGrid24, TabSheet11_2, &Tdmarquivosapl::CadOsAplContrib, ordem);
}
void TFrCadastrosApl::PreparaTelaOsAplRoteiros(const QString& ordem) {
    PreparaSubPaginaOs(*this, 1, DBGrid25, TabSheet11_3, &Tdmarquivosapl::CadOsAplRoteiros, ordem);
}
void TFrCadastrosApl::PreparaTelaOsAplAuditores(const QString& ordem) {
    PreparaSubPaginaOs(*this, 2, DBGrid26, TabSheet11_4, &Tdmarquivosapl::CadOsAplAuditores, ordem);
}

void TFrCadastrosApl::Button53Click() { PreparaTelaOsAplContrib(QString()); }
void TFrCadastrosApl::Button54Click() { PreparaTelaOsAplRoteiros(QString()); }
void TFrCadastrosApl::Button55Click() { PreparaTelaOsAplAuditores(QString()); }
void TFrCadastrosApl::Button56Click() { PaginaOsApl->Operacao(1); }
void TFrCadastrosApl::Button57Click() { PaginaOsApl->Operacao(2); }
void TFrCadastrosApl::Button58Click() { PaginaOsApl->Operacao(3); }
void TFrCadastrosApl::BitBtn65Click() { PaginaOsApl->Salva(); }
void TFrCadastrosApl::BitBtn66Click() { PaginaOsApl->Desiste(); }

void TFrCadastrosApl::BitBtn61Click() {
    // The data goes before the window closes, and the result 2 marks a return without a choice, as
    // in the other registers.
    PaginaOsApl->Libera();
    done(2);
}

void TFrCadastrosApl::DBGrid22DblClick() { done(1); }

void TFrCadastrosApl::BitBtn62Click() {
    // Released first, so the companies of one order do not stay loaded behind the register page.
    // The two handlers that follow do the same for their own grids.
    ModuloAplicacao().LiberaGrade(DBGrid24);
    PaginaOsApl->AtivaPagina();
}
void TFrCadastrosApl::BitBtn63Click() {
    ModuloAplicacao().LiberaGrade(DBGrid25);
    PaginaOsApl->AtivaPagina();
}
void TFrCadastrosApl::BitBtn64Click() {
    ModuloAplicacao().LiberaGrade(DBGrid26);
    PaginaOsApl->AtivaPagina();
}

void TFrCadastrosApl::DBGrid24DblClick() {
    // A double click on a company also counts as a choice and closes the window with 1, so its
    // list must be released here, the return button not being passed.
    ModuloAplicacao().LiberaGrade(DBGrid24);
    done(1);
}

// Opens the selection for looking only: the order picked is not used. Button63Click opens the same
// selection and takes the order over.
void TFrCadastrosApl::Button62Click() { FrConsultaAplJanela().SelecionaOsImportada(); }

void TFrCadastrosApl::Button63Click() {
    const TInfOsImp os = FrConsultaAplJanela().SelecionaOsImportada();
    if (!os.Valido()) return;
    const QString n = os.numero;
    Tdmarquivosapl& dm = ModuloAplicacao();
    // Asked before the confirmation and before the taxpayers are read, so a repeated order costs
    // one lookup and changes nothing.
    if (dm.OsAplJaCadastrada(n)) {
        ui::dialogs().Message(QStringLiteral("OS ") + n + QStringLiteral(" já cadastrada/transportsda"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("seleciona a OS importada ") + n +
                                 QStringLiteral(" para transportar para esta aplicação")))
        return;

    // The order's taxpayers in the list's order, each inscription once.
    QStringList inscricoes;
    {
        // The query opened here belongs to this block, so it is closed on both ways out: in the
        // catch when reading fails, and after the loop otherwise. A new early exit would have to
        // close it as well.
        ui::DataSource* lista = dm.Os_Contrib(n, QString(), QString());
        try {
            fb::Query& q = *lista->DataSet();
            for (q.First(); !q.Eof(); q.Next()) {
                const QString i = Rotinasgerais::Trim(Campo(q, "INSCRICAO"));
                // Blank inscriptions are dropped and repeated ones kept once, in order of first
                // appearance: "101", "102", "101 " gives 101 and 102. Trimming comes before the
                // comparison, or the third would count as new.
                if (!i.isEmpty() && !inscricoes.contains(i)) inscricoes << i;
            }
        } catch (...) {
            dm.FechaQueryGenerico(lista);
            throw;
        }
        dm.FechaQueryGenerico(lista);
    }

    auto ordem = Prepara(Insert(Geralbrevanton::AA101_OSAPL,
                                {QStringLiteral("CODIGO"), QStringLiteral("CAMPO1"), QStringLiteral("CAMPO2"),
                                 QStringLiteral("DATA"), QStringLiteral("PERIODO_INI"), QStringLiteral("PERIODO_FIM"),
                                 QStringLiteral("CODIGOIMP")}));
    auto empresa = Prepara(Insert(Geralbrevanton::AA102_OSAPLCONTRIB,
                                  {QStringLiteral("CODIGO"), QStringLiteral("CODOS"), QStringLiteral("CODESTAB")}));
    const QStringList colunasContrib{QStringLiteral("CNPJ"),          QStringLiteral("NOME"),
                                     QStringLiteral("INSCRICAO"),     QStringLiteral("END_LOGRAD_TIPO"),
                                     QStringLiteral("END_LOGRAD_NOME"), QStringLiteral("END_COMPLEM"),
                                     QStringLiteral("END_NUMERO"),    QStringLiteral("END_BAIRRO"),
                                     QStringLiteral("END_MUNICIPIO"), QStringLiteral("END_CEP"),
                                     QStringLiteral("END_UF")};
    auto contrib = Prepara(InsertContrib(colunasContrib));
    // The imported number becomes the CODIGO of the new order and the CODOS of each of its company
    // rows, which is what ties them together. It is converted outside the unit of work, so a
    // number that cannot be read stops the take-over before the first write.
    const fb::Value numero = NumeroDe(n, QStringLiteral("número da OS"));
    QStringList semDados;
    dm.Unidade([&] {
        // The values follow the column list of the insert: CODIGO, CAMPO1, CAMPO2, then the three
        // dates, then CODIGOIMP. A date that cannot be read goes in as NULL.
        ordem->Execute({numero, Inteiro(os.CAMPO1), Inteiro(os.CAMPO2), Data(os.data), Data(os.PERIODO_INI),
                        Data(os.PERIODO_FIM), Inteiro(os.CODIGOIMP)});
        for (const QString& inscricao : std::as_const(inscricoes)) {
            const fb::Value estab = NumeroDe(inscricao, QStringLiteral("inscrição"));
            // Every inscription gets its company row, whether or not the taxpayer is registered.
            // CODESTAB receives the inscription as a number, with a CODIGO drawn for this table.
            empresa->Execute({Inteiro(dm.ProximoCodigo(Geralbrevanton::AA102_OSAPLCONTRIB)), numero, estab});
            // Taxpayers already in the register are left as they are; the imported data does not
            // overwrite them.
            if (!dm.ContribNaoCadastrado(inscricao)) continue;
            // Stays empty when the import has no details for the inscription, and that emptiness
            // decides below between inserting the taxpayer and listing it in semDados.
            std::vector<fb::Value> v;
            ui::DataSource* det = dm.Os_DetContrib_2(inscricao);
            try {
                const fb::Query& q = *det->DataSet();
                if (!q.IsEmpty()) {
                    // The key is drawn only once details are known to exist, so a taxpayer without
                    // data uses up none. The loop then adds the values in the order of
                    // colunasContrib, after the three keys.
                    v = ChavesNovoContrib(dm);
                    for (const QString& c : colunasContrib) {
                        const QString t = q.FieldByName(c).AsString();
                        if (c == QLatin1String("CNPJ")) v.push_back(NumeroDe(t, QStringLiteral("CNPJ da inscrição ") + inscricao));
                        else if (c == QLatin1String("INSCRICAO")) v.push_back(estab);
                        else v.push_back(Texto(t));
                    }
                }
            } catch (...) {
                dm.FechaQueryGenerico(det);
                throw;
            }
            // The detail query is closed before the insert, and in the catch when a value is
            // refused, so one does not stay open for each inscription.
            dm.FechaQueryGenerico(det);
            if (v.empty()) semDados << inscricao;
            else contrib->Execute(v);
        }
    });
    PreparaTelaOsApl(QString());
    // The order and its company rows stand by now; the message names the inscriptions for which no
    // register row could be made. It waits until after the unit of work, so no transaction is held
    // open while the user reads it.
    if (!semDados.isEmpty())
        ui::dialogs().Message(QStringLiteral("OS ") + n + QStringLiteral(" transportada; sem dados cadastrais na importação, ") +
                              QStringLiteral("não incluídos no cadastro de contribuintes: ") +
                              semDados.join(QStringLiteral(", ")));
}

// ========================================================== municipalities

void TFrCadastrosApl::MontaPaginaMunicipios() {
    Definicao d;
    d.titulo = QStringLiteral("CAD. MUNICIPIOS");
    d.tabela = Geralbrevanton::AA_010CAD_MUNIC;
    d.forma = Forma::B;
    d.consistencia = false;
    d.larguraMaxima = 200;
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.consulta = [](const QString& ordem) { return ModuloAplicacao().Aa_CsCadMunicipios(ordem); };
    d.nomePagina = QStringLiteral("TabSheet9_1_1_Pagina");
    d.nomeGrade = QStringLiteral("DBGrid29");
    d.nomeRetorna = QStringLiteral("BitBtn36");
    PaginaMunicipios = new CadastroPagina(d);
    CadastroPagina* p = PaginaMunicipios;
    DBGrid29 = p->Grade;
    // Rows come in bulk only: no edit panel.
    for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) b->setVisible(false);
    // The register's own buttons on a row under its bar (on the bar they
    // would make every register of the window wider than a screen).
    QHBoxLayout* linha = registros::LinhaDeBotoes(p);
    struct Extra {
        const char* nome;
        const char* rotulo;
        void (TFrCadastrosApl::*acao)();
    };
    for (const Extra& e : {Extra{"Button11", "Importa da OS", &TFrCadastrosApl::Button11Click},
                           Extra{"Button21", "Exporta TXT", &TFrCadastrosApl::Button21Click},
                           Extra{"Button123", "IMporta TXT", &TFrCadastrosApl::Button123Click}}) {
        QPushButton* b = Botao(p, e.nome, e.rotulo);
        linha->addWidget(b);
        // A copy for the lambda, as the list that e refers to ends with the loop.
        const auto acao = e.acao;
        connect(b, &QPushButton::clicked, this,
                [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }
    AdicionaPagina(p, {QStringLiteral("TabSheet9"), QStringLiteral("PageControlTab9"), QStringLiteral("TabSheet9_1"),
                       QStringLiteral("PageControlTab9_1"), QStringLiteral("TabSheet9_1_1")});
    // The preparation leaves the page shown as it is; the picker and the
    // take-over show the register themselves.
    ativaMunicipios_ = p->AtivaPagina;
    // From here on the page's own function is empty, so code that wants to show this register must
    // go through MostraMunicipios, which uses the copy. The copy has to be taken first.
    // PaginaOsApl and PaginaCadContrib keep theirs, which is why their handlers can call
    // AtivaPagina directly.
    p->AtivaPagina = nullptr;
    connect(DBGrid29, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid29TitleClick(c); }); });

    // The import goes through two sub-pages: this one lists the batches, and a double click opens
    // the next with the municipalities of the chosen batch, where Transporta does the work. Each
    // return button goes back one step.
    TabSheet9_1_2 = SubPagina(p, "TabSheet9_1_2", "IMPORTA DA OS - CONSULTA ORIGEM - ESCOLHE A IMPORTAÇÃO");
    QPushButton* retorna2 = Botao(TabSheet9_1_2, "BitBtn39", "&Retornar");
    BarraDe(TabSheet9_1_2)->addWidget(retorna2);
    BarraDe(TabSheet9_1_2)->addStretch();
    DBGrid30 = GradeEm(TabSheet9_1_2, "DBGrid30");
    connect(retorna2, &QPushButton::clicked, this, [this] { BitBtn39Click(); });
    connect(DBGrid30, &QAbstractItemView::doubleClicked, this,
            [this] { registros::ExecutaTratando([this] { DBGrid30DblClick(); }); });

    TabSheet9_1_3 = SubPagina(p, "TabSheet9_1_3", "IMPORTA DA OS - CONSULTA ORIGEM");
    QPushButton* transporta = Botao(TabSheet9_1_3, "Button12", "Transporta");
    QPushButton* retorna3 = Botao(TabSheet9_1_3, "BitBtn40", "&Retornar");
    BarraDe(TabSheet9_1_3)->addWidget(transporta);
    BarraDe(TabSheet9_1_3)->addWidget(retorna3);
    BarraDe(TabSheet9_1_3)->addStretch();
    DBGrid31 = GradeEm(TabSheet9_1_3, "DBGrid31");
    connect(transporta, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button12Click(); }); });
    connect(retorna3, &QPushButton::clicked, this, [this] { BitBtn40Click(); });
}

void TFrCadastrosApl::PreparaTelaMunicipios(const QString& ordem) { PaginaMunicipios->PreparaTela(ordem); }

void TFrCadastrosApl::MostraMunicipios() {
    // Nothing happens when the function has not been set, as before MontaPaginaMunicipios has run.
    if (ativaMunicipios_) ativaMunicipios_();
}

void TFrCadastrosApl::DBGrid29DblClick() { done(1); }
void TFrCadastrosApl::BitBtn36Click() { done(2); }

void TFrCadastrosApl::DBGrid29TitleClick(int coluna) { PreparaTelaMunicipios(DBGrid29->Column(coluna).FieldName()); }

void TFrCadastrosApl::Button11Click() {
    Tdmarquivosapl& dm = ModuloAplicacao();
    dm.LiberaGrade(DBGrid30);
    DBGrid30->setDataSource(dm.Os_CsAgrupaCodImpMuncip());
    Ativa(TabSheet9_1_2);
}

void TFrCadastrosApl::DBGrid30DblClick() {
    fb::Query* q = DBGrid30->DataSet();
    if (!q || !q->Active() || q->IsEmpty()) return;
    // The batch code of the current row is the filter for the second list. The grid of batches is
    // not released, so it is still filled when BitBtn40Click comes back to it.
    const QString codImp = Campo(*q, "CODIGOIMP");
    Tdmarquivosapl& dm = ModuloAplicacao();
    dm.LiberaGrade(DBGrid31);
    DBGrid31->setDataSource(dm.Os_CsMuncipios(QString(), codImp));
    Ativa(TabSheet9_1_3);
}

void TFrCadastrosApl::BitBtn39Click() {
    ModuloAplicacao().LiberaGrade(DBGrid30);
    MostraMunicipios();
}

void TFrCadastrosApl::BitBtn40Click() {
    ModuloAplicacao().LiberaGrade(DBGrid31);
    // Goes back to the list of batches and not to the register, so another batch can be opened
    // without running the first query again.
    Ativa(TabSheet9_1_2);
}

void TFrCadastrosApl::Button12Click() {
    try {
        if (!Rotinasgerais::Pergunta(QStringLiteral("importa municipios da os"))) return;
        Tdmarquivosapl& dm = ModuloAplicacao();
        // Decides between two modes for the whole run. With rows present the user must agree to
        // replace them, and a no ends the import, so imported rows are not mixed with old ones.
        // With an empty table there is nothing to delete and the second question is not asked.
        const bool substitui = dm.AaTemMunicipios() != 0;
        if (substitui &&
            !Rotinasgerais::Pergunta(
                QStringLiteral("tem municipios já cadastrados no módulo AUDITORIA. É para substituí-los")))
            return;
        struct Municipio {
            QString nome, uf;
            fb::Value sefaz;
        };
        // The list is copied out of the grid before the first write. A municipality code that is
        // not a whole number therefore throws here, while the old register is still complete.
        QList<Municipio> municipios;
        if (fb::Query* q = DBGrid31->DataSet(); q && q->Active()) {
            const int linha = q->RecNo();
            for (q->First(); !q->Eof(); q->Next())
                municipios << Municipio{Rotinasgerais::TrocaApostrofos(Campo(*q, "NOME")), Campo(*q, "SIGLA_UF"),
                                        NumeroDe(Campo(*q, "CODIGO"), QStringLiteral("código do município"))};
            // Puts the grid back on the row it stood on before the loop. A position that is not
            // above 0 means there was no current row to return to.
            if (linha > 0) q->setRecNo(linha);
        }
        const QString tabela = Geralbrevanton::AA_010CAD_MUNIC;
        auto apaga = Prepara(QStringLiteral("DELETE FROM ") + tabela);
        auto insere = Prepara(Insert(tabela, {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("COD_IBGE"),
                                              QStringLiteral("COD_SEFAZ"), QStringLiteral("UF")}));
        // Replacing: the old rows go and the new ones are numbered from 1,
        // the generator set to the last of them when the whole unit stands.
        dm.Unidade([&] {
            // Delete and inserts share one unit of work: if an insert fails, the deleted rows come
            // back with it.
            if (substitui) apaga->Execute({});
            int chave = 0;
            for (const Municipio& m : std::as_const(municipios)) {
                // When replacing, the keys are counted here: three municipalities get 1, 2 and 3
                // in the order of the grid. Otherwise each key comes from the generator, which
                // then needs no correction afterwards.
                chave = substitui ? chave + 1 : dm.ProximoCodigo(tabela);
                // The code of the import goes to COD_SEFAZ, not to CODIGO. COD_IBGE is written as
                // NULL, since no value for it is read from the grid.
                insere->Execute({Inteiro(chave), Texto(m.nome), Nulo(), m.sefaz, Texto(m.uf)});
            }
            if (substitui) Rotinasfirebird::AcertaGeneratorsMaxCodigo(*dm.tr(), {tabela});
        });
        dm.LiberaGrade(DBGrid31);
        dm.LiberaGrade(DBGrid30);
        // The register's preparation does not change the page, so the page has to be brought
        // forward by its own call. Without it the user would be left on the sub-page with its
        // emptied grid.
        MostraMunicipios();
        PreparaTelaMunicipios(QString());
        ui::dialogs().Message(QStringLiteral("operação concluída"));
    } catch (const std::exception& e) {
        throw ErroCadastro(QStringLiteral("ERRO ROTINA TFrCadastros::Button12Click: ") + registros::TextoFalha(e));
    }
}

void TFrCadastrosApl::Button21Click() {
    Tdmarquivosapl& dm = ModuloAplicacao();
    dm.SaveDialog1.Title = QStringLiteral("Exporta TXT");
    dm.SaveDialog1.InitialDir = Geralbrevanton::PastaPreencheTabelas();
    dm.SaveDialog1.FileName = QStringLiteral("ExportaMunicApl.txt");
    dm.SaveDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    if (!dm.SaveDialog1.Execute()) return;
    const QString arquivo = dm.SaveDialog1.FileName;
    // Each line: CODIGO, NOME, COD_IBGE, COD_SEFAZ, UF, each followed by
    // ";"; a name holding ";" or a quote is quoted, its quotes doubled.
    QStringList linhas;
    if (fb::Query* q = DBGrid29->DataSet(); q && q->Active()) {
        const int linha = q->RecNo();
        for (q->First(); !q->Eof(); q->Next()) {
            // The separator also follows the last field, and an empty field still takes its place:
            // a row 7, ABC, no COD_IBGE, 12, XY becomes "7;ABC;;12;XY;". The field order is the
            // one in which Button123Click's import inserts its columns.
            QString l;
            for (const char* c : {"CODIGO", "NOME", "COD_IBGE", "COD_SEFAZ", "UF"})
                l += Rotinasgerais::CampoCsvSemAspas(Campo(*q, c), QStringLiteral(";")) + QLatin1Char(';');
            linhas << l;
        }
        if (linha > 0) q->setRecNo(linha);
    }
    try {
        // The return in the catch keeps the success message from following a failed write.
        Rotinasgerais::GravaLinhasTexto(arquivo, linhas);
    } catch (const std::exception& e) {
        ui::dialogs().Message(QString::fromUtf8(e.what()));
        return;
    }
    ui::dialogs().Message(QStringLiteral("registros exportados para \n") + arquivo);
}

void TFrCadastrosApl::Button123Click() {
    Tdmarquivosapl& dm = ModuloAplicacao();
    dm.OpenDialog1.Title = QStringLiteral("IMporta TXT");
    dm.OpenDialog1.InitialDir = Geralbrevanton::PastaPreencheTabelas();
    dm.OpenDialog1.FileName = QStringLiteral("ExportaMunicApl.txt");
    dm.OpenDialog1.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    if (!dm.OpenDialog1.Execute()) return;
    ImportaTxtMunicipios(dm.OpenDialog1.FileName, Geralbrevanton::AA_010CAD_MUNIC);
}

void TFrCadastrosApl::ImportaTxtMunicipios(const QString& arquivo, const QString& tabelaPedida) {
    // False for a missing path and for a folder alike, so both end in this message before the
    // reader is called.
    if (!QFileInfo(arquivo).isFile()) {
        ui::dialogs().Message(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return;
    }
    // Every line read and checked first: a refused line names its field.
    const importamunicipios::Leitura lida = importamunicipios::Le(
        arquivo, QStringLiteral("arquivo ") + arquivo + QStringLiteral(", "), QStringLiteral("; nada foi importado"));
    Tdmarquivosapl& dm = ModuloAplicacao();
    // The table is one of the database's own: its name goes into the
    // statements only once the catalogue knows it.
    if (!dm.db()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // Needs the open connection tested just above. The name this returns, and not the one asked
    // for, is used in each statement and for the generator below.
    const QString tabela = consulta::TabelaDoBanco(*dm.db(), tabelaPedida);
    // Builds the exception without throwing it; the throw stands at the place of use. The line
    // number is the one the reader noted, so the user can find the entry in the file.
    const auto recusa = [&arquivo](int linha, const QString& motivo) {
        return ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(", linha ") + QString::number(linha) +
                            QStringLiteral(": ") + motivo + QStringLiteral("; nada foi importado"));
    };
    // The key is kept a second time beside the bound values, so the search for existing keys does
    // not have to take it out of the vector, and the line number stays with it for the error text.
    struct Linha {
        int numero;
        std::vector<fb::Value> valores;
        qint64 chave;
    };
    QList<Linha> registros;
    for (const importamunicipios::Municipio& m : std::as_const(lida.municipios))
        registros << Linha{m.linha, {Inteiro(m.codigo), m.nome, m.ibge, m.sefaz, m.uf}, m.codigo};
    if (registros.isEmpty())
        throw ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" sem nenhum município; nada foi importado"));
    // All keys are looked up before the first insert, so a file in which one CODIGO is already
    // taken is refused whole, with its line named. This import adds to the table and does not
    // replace it, which is why existing keys matter here and not in Button12Click.
    auto existe = Prepara(QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + tabela + QStringLiteral(" WHERE CODIGO = ?"));
    for (const Linha& l : std::as_const(registros))
        if (!existe->FirstRow({Inteiro(l.chave)}).empty())
            throw recusa(l.numero, QStringLiteral("CODIGO ") + QString::number(l.chave) +
                                       QStringLiteral(" já cadastrado"));
    auto insere = Prepara(Insert(tabela, {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("COD_IBGE"),
                                          QStringLiteral("COD_SEFAZ"), QStringLiteral("UF")}));
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the
    // table as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const Linha& l : std::as_const(registros)) insere->Execute(l.valores);
        // The rows brought their own keys, so the generator did not move with them. It is set
        // after the inserts, within the same unit: with 5, 40 and 12 loaded into an empty table it
        // stands at 40, and the next key drawn does not collide with a loaded one.
        Rotinasfirebird::AcertaGeneratorsMaxCodigo(*dm.tr(), {tabela});
    });
    // Reloads the grid once the unit has gone through; an import that throws or is refused does
    // not get here, so the count in the message below is that of rows actually stored.
    PreparaTelaMunicipios(QString());
    // A last line without its end is stored as read, and named.
    const QString& semFim = lida.aviso;
    ui::dialogs().Message(QString::number(registros.size()) + QStringLiteral(" registros importados de \n") + arquivo +
                          (semFim.isEmpty() ? QString() : QLatin1Char('\n') + semFim));
}
