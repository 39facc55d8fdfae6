// The query builder's page "GENERATORS": every table's key comes from
// GEN_<table> through PROC_GEN_<table>; the page compares a generator with
// its table's highest CODIGO and sets it.

#include "queries/builder/TFrMontaSql.h"

#include "common/Rotinasfirebird.h"
#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensOutros.h"
#include "common/TFrInicialControles.h"
#include "fb/Error.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"
#include "ui/DataSource.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds two pages of the query builder window and runs their buttons. On the generators page a
// listing fills ListBox21, a double click copies the picked name to two labels and reads both
// numbers, and the update and creation buttons then work from those labels, so a pick comes first.
// The removal page drops a table with its key procedure and generator in one transaction, once
// LiberaComandosTabela has freed what the window holds on it. Listings borrow a free generic query
// from PegaQueryGenericoVazio and hand it back with FechaQueryGenerico, also when the statement
// fails; existence checks and single reads mostly share ibsql. Errors a handler does not show
// itself travel as exceptions up to the click connections.
const QString kSemPar = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

// The two typed errors carry their text as a QString, so they are tried first; what() is the
// fallback for other exceptions and is decoded as UTF-8 to keep accented letters.
QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// A failure of a listing on the page: its text, prefixed with the
// routine's name, in the builder's message window with the statement's
// lines, then raised again with that text.
[[noreturn]] void FalhaRotina(const QString& rotina, const QString& motivo, const QStringList& linhas) {
    const QString texto = QStringLiteral("erro rotina TFrMontaSql::") + rotina + QStringLiteral(": ") + motivo;
    // The window gets the statement's lines beside the text; linhas is empty when the failure came
    // before a statement existed, as when no generic query was free.
    JanelaSobDemanda(FrMensMontaSql).Execute(texto, linhas);
    throw Rotinasgerais::Erro(texto);
}

// Connects a click to f and turns an exception into an error box. Qt does not support exceptions
// leaving a slot, so handlers on this page may throw freely only because they are connected
// through here. With dono as context the connection ends when dono is destroyed.
template <class F>
void Conecta(QPushButton* b, QObject* dono, F f) {
    // f is captured by value: the lambda outlives this call, so a reference to the parameter would
    // dangle at the first click.
    QObject::connect(b, &QPushButton::clicked, dono, [f] {
        try {
            f();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

// A centred bold label without text; the caller fills it later. The font is copied, changed and
// set back because font() gives only a read-only reference.
QLabel* Rotulo(QWidget* pai, const QString& nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* Campo(QGroupBox* g, const QString& nome) {
    auto* e = new QLineEdit(g);
    e->setObjectName(nome);
    return e;
}

}  // namespace

// Column 0 holds the button and the list, which spans rows 1 to 5; column 1 stacks the two labels
// and the three group boxes in those same five rows. A row added on the right needs a larger span
// on the left.
void TFrMontaSql::constroiGenerators(QWidget* p) {
    auto* g = new QGridLayout(p);
    Button67 = inicial::Botao(p, QStringLiteral("Button67"), QStringLiteral("MOSTRA"));
    g->addWidget(Button67, 0, 0);
    ListBox21 = new QListWidget(p);
    ListBox21->setObjectName(QStringLiteral("ListBox21"));
    g->addWidget(ListBox21, 1, 0, 5, 1);
    LabelGenerator = Rotulo(p, QStringLiteral("LabelGenerator"));
    LabelTabelaGenerator = Rotulo(p, QStringLiteral("LabelTabelaGenerator"));
    g->addWidget(LabelGenerator, 1, 1);
    g->addWidget(LabelTabelaGenerator, 2, 1);
    auto* atual = new QGroupBox(QStringLiteral("Valor atual Generator"), p);
    EditValorGenerator = Campo(atual, QStringLiteral("EditValorGenerator"));
    Button68 = inicial::Botao(atual, QStringLiteral("Button68"), QStringLiteral("Cria"));
    auto* la = new QHBoxLayout(atual);
    la->addWidget(EditValorGenerator);
    la->addWidget(Button68);
    auto* ultimo = new QGroupBox(QStringLiteral("Ultimo Registro Tabela"), p);
    EditUltimoRegistro = Campo(ultimo, QStringLiteral("EditUltimoRegistro"));
    (new QHBoxLayout(ultimo))->addWidget(EditUltimoRegistro);
    auto* novo = new QGroupBox(QStringLiteral("Novo Valor para o Generator"), p);
    EditNovoValorGenerator = Campo(novo, QStringLiteral("EditNovoValorGenerator"));
    Button69 = inicial::Botao(novo, QStringLiteral("Button69"), QStringLiteral("Atualiza Generator"));
    auto* ln = new QHBoxLayout(novo);
    ln->addWidget(EditNovoValorGenerator);
    ln->addWidget(Button69);
    g->addWidget(atual, 3, 1);
    g->addWidget(ultimo, 4, 1);
    g->addWidget(novo, 5, 1);
    g->setColumnStretch(1, 1);

    Conecta(Button67, this, [this] { Button67Click(); });
    Conecta(Button68, this, [this] { Button68Click(); });
    Conecta(Button69, this, [this] { Button69Click(); });
    // Written out by hand because Conecta accepts only a QPushButton; the same catch is needed
    // here, since both reads in ListBox21DblClick can throw.
    connect(ListBox21, &QListWidget::itemDoubleClicked, this, [this] {
        try {
            ListBox21DblClick();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

// Replaces lista with the generator names, leaving out the system's own when soUsuario is true. If
// no name is found lista keeps what the caller put in it, and a failed read raises an error
// without touching it.
void TFrMontaSql::ListaGenerators(bool soUsuario, QStringList& lista) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    // A null source means that no generic query is free. Nothing has been borrowed yet, so there
    // is nothing to hand back before raising.
    if (!fonte) FalhaRotina(QStringLiteral("ListaTriggers"), kSemPar, {});
    fb::Query* q = fonte->DataSet();
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM RDB$GENERATORS");
    if (soUsuario) q->SQL() << QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0");
    try {
        q->Open();
        // Names are gathered in a local list first, so an error halfway through the rows cannot
        // leave lista half filled.
        QStringList nomes;
        // The first column of RDB$GENERATORS is the generator's name. The catalogue pads names
        // with blanks, and untrimmed they would not match in later comparisons.
        for (; !q->Eof(); q->Next()) nomes << q->Fields(0).AsString().trimmed();
        if (!nomes.isEmpty()) lista = nomes;
    } catch (const std::exception& e) {
        // The statement's lines are copied before the query is given back, because from then on
        // another listing may put its own text in it.
        const QStringList linhas = std::as_const(*q).SQL();
        FechaQueryGenerico(q);
        FalhaRotina(QStringLiteral("ListaTriggers"), Texto(e), linhas);
    }
    FechaQueryGenerico(q);
}

// Drops the first four characters without looking at them: GEN_CLIENTE gives CLIENTE, and a name
// of four characters or fewer gives an empty text. A caller that depends on the prefix has to test
// it, as Button68Click does.
QString TFrMontaSql::NomeTabelaGenerator(const QString& generator) { return generator.mid(4); }

// Reads the generator's current value, or gives -1 when no such generator exists or no row comes
// back. It runs on the shared ibsql, so a result the caller had open there is closed.
int64_t TFrMontaSql::ValorGenerator(const QString& generator) {
    const QString nome = generator.trimmed();
    if (!Rotinasfirebird::ExisteGenerator(ibsql, nome)) return -1;
    // Generators are 64-bit: the value is read whole, without changing it.
    ibsql.Close();
    ibsql.SQL().clear();
    // GEN_ID with a step of 0 returns the value without advancing it, and RDB$DATABASE holds
    // exactly one row, so the value is read once.
    ibsql.setSql(QStringLiteral("SELECT CAST(GEN_ID(") + TInfConsulta::NomeSql(nome) +
                 QStringLiteral(", 0) AS BIGINT) FROM RDB$DATABASE"));
    ibsql.Open();
    const int64_t valor = ibsql.Eof() ? -1 : ibsql.Fields(0).AsInt64();
    ibsql.Close();
    return valor;
}

// Gives the highest CODIGO of tabela on a borrowed query. A table without that column gives -1
// after a notice, an empty answer gives 0, and a failing statement raises an error through
// FalhaRotina.
int64_t TFrMontaSql::MaxRegCodigoTab(const QString& tabela) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) FalhaRotina(QStringLiteral("MaxRegCodigoTab"), kSemPar, {});
    fb::Query* q = fonte->DataSet();
    int64_t maior = -1;
    try {
        if (!Rotinasfirebird::ExisteCampo(*q, tabela, QStringLiteral("CODIGO"))) {
            // This early exit skips the release at the end of the method, so the query has to be
            // handed back here; otherwise it would stay occupied.
            FechaQueryGenerico(q);
            ui::ShowMessage(QStringLiteral("não existe o campo CODIGO na tabela ") + tabela);
            return -1;
        }
        q->Close();
        q->SQL().clear();
        q->SQL() << QStringLiteral("SELECT") << QStringLiteral("MAX(CODIGO)")
                 << QStringLiteral("FROM ") + TInfConsulta::NomeSql(tabela);
        q->Open();
        maior = q->Eof() ? 0 : q->Fields(0).AsInt64();
    } catch (const std::exception& e) {
        const QStringList linhas = std::as_const(*q).SQL();
        FechaQueryGenerico(q);
        FalhaRotina(QStringLiteral("MaxRegCodigoTab"), Texto(e), linhas);
    }
    FechaQueryGenerico(q);
    return maior;
}

void TFrMontaSql::Button67Click() {
    QStringList nomes;
    // The names on screen are the starting content because ListaGenerators leaves its list alone
    // when it finds nothing: an empty answer then puts the same names back. The list is cleared
    // only after the call, so an error also leaves it as it was.
    for (int i = 0; i < ListBox21->count(); ++i) nomes << ListBox21->item(i)->text();
    ListaGenerators(true, nomes);
    ListBox21->clear();
    ListBox21->addItems(text::ItensParaJanela(nomes));
}

// Takes the double-clicked generator as the page's current one. The labels set here are what
// Button68Click and Button69Click read later, not the list's selection.
void TFrMontaSql::ListBox21DblClick() {
    QListWidgetItem* it = ListBox21->currentItem();
    if (!it) return;
    LabelGenerator->setText(text::TextoParaJanela(it->text()));
    LabelTabelaGenerator->setText(text::TextoParaJanela(NomeTabelaGenerator(it->text())));
    // Both numbers are read before the fields are written, so an error in either read leaves the
    // three fields with their former contents, though the labels already show the new pick.
    const int64_t valor = ValorGenerator(LabelGenerator->text());
    const int64_t maior = MaxRegCodigoTab(LabelTabelaGenerator->text());
    EditValorGenerator->setText(QString::number(valor));
    EditUltimoRegistro->setText(QString::number(maior));
    // The larger of the two is proposed, so accepting it never moves the generator back or below
    // the table's keys: with a generator at 120 and a highest CODIGO of 135 it proposes 135.
    EditNovoValorGenerator->setText(QString::number(std::max(valor, maior)));
    if (valor != maior) ui::ShowMessage(QStringLiteral("generator precisa ser atualizado"));
}

// Sets the picked generator to the typed value. Blank input does nothing, text that is not a
// 64-bit integer raises an error, and a value below the table's highest CODIGO needs the user's
// consent.
void TFrMontaSql::Button69Click() {
    const QString texto = EditNovoValorGenerator->text().trimmed();
    if (texto.isEmpty()) return;
    bool ok = false;
    const int64_t n = texto.toLongLong(&ok);
    if (!ok)
        throw Rotinasgerais::Erro(QStringLiteral("'") + EditNovoValorGenerator->text() +
                                  QStringLiteral("' não é um valor inteiro válido"));
    const QString generator = LabelGenerator->text().trimmed();
    const QString tabela = LabelTabelaGenerator->text();
    // Below the highest key, keys already in the table would be handed out
    // again.
    const int64_t maior = MaxRegCodigoTab(tabela);
    if (n < maior &&
        !Rotinasgerais::Pergunta(QStringLiteral("o valor %1 é menor que o maior CODIGO da tabela %2 (%3): as chaves de "
                                                "%4 a %3 seriam entregues de novo. Atualiza assim mesmo")
                                     .arg(n)
                                     .arg(tabela)
                                     .arg(maior)
                                     .arg(n + 1)))
        return;
    EnviaComandoDb(QStringLiteral("SET GENERATOR ") + TInfConsulta::NomeSql(generator) + QStringLiteral(" TO ") +
                   QString::number(n));
    // The field shows what the database now holds, read back from the generator, not the text
    // typed.
    EditValorGenerator->setText(QString::number(ValorGenerator(generator)));
}

// Refuses a bad name or an existing procedure with a message, then creates the procedure in a
// private transaction. Failures are shown here and not raised again.
void TFrMontaSql::Button68Click() {
    // The key procedure of the generator picked in the list: the page knows
    // its table only when the generator is named GEN_<table>; any other
    // name would make a generator and a procedure of some other table.
    const QString generator = LabelGenerator->text().trimmed();
    const QString procedure = Rotinasfirebird::NomeProcedure(generator);
    const QString tabela = NomeTabelaGenerator(generator);
    // The table name is tested as well as the prefix: the bare name GEN_ passes startsWith but
    // leaves no table to build a procedure for.
    if (!generator.startsWith(QLatin1String("GEN_")) || tabela.trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("o generator ") + (generator.isEmpty() ? QStringLiteral("(nenhum)") : generator) +
                        QStringLiteral(" não tem o nome GEN_<tabela>: nenhuma procedure generator foi criada"));
        return;
    }
    try {
        if (Rotinasfirebird::ExisteProcedure(ibsql, procedure)) {
            ui::ShowMessage(QStringLiteral("Procedure generator ") + procedure + QStringLiteral(" já existe"));
            return;
        }
        // In a transaction of its own: the window's transaction, and every
        // result open on it, goes on untouched. The picked generator is
        // kept; only its procedure is made.
        fb::Transaction tr(db);
        tr.StartTransaction();
        bool feito = false;
        try {
            // The query lives inside the inner try, so on an exception it is destroyed before the
            // handler rolls back the transaction it was using.
            fb::Query q(db, &tr);
            feito = Rotinasfirebird::CriaGenerator_Procedure2(q, tabela);
            q.Close();
            if (tr.InTransaction()) tr.Commit();
        } catch (...) {
            // InTransaction is tested because the error may come after the transaction has already
            // ended; the bare throw then passes the same exception to the outer handler, which
            // shows it.
            if (tr.InTransaction()) tr.Rollback();
            throw;
        }
        if (feito) ui::ShowMessage(QStringLiteral("ok. Procedure generator criado"));
    } catch (const std::exception& e) {
        ui::ShowMessage(QStringLiteral("Erro na criação da procedure generator ") + procedure + QStringLiteral(": ") +
                        Texto(e));
    }
}

// ------------------------------------------------------- removal page

namespace {
// How long the drops wait for a statement of another connection.
constexpr int kEsperaExclusao = 3;
}  // namespace

void TFrMontaSql::constroiApaga() {
    QWidget* p = TabSheet21;
    auto* g = new QGridLayout(p);
    auto* titulo = Rotulo(p, QStringLiteral("LabelApaga"));
    titulo->setText(QStringLiteral("APAGA TABELAS, INCLUSIVE PADRÃO"));
    BitBtn68 = inicial::Botao(p, QStringLiteral("BitBtn68"), QStringLiteral("&Retorna"));
    g->addWidget(titulo, 0, 0, 1, 2);
    g->addWidget(BitBtn68, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("tabelas"), p), 1, 0);
    Button73 = inicial::Botao(p, QStringLiteral("Button73"), QStringLiteral("Recarrega Tabelas"));
    g->addWidget(Button73, 2, 0);
    ListBoxApaga = new QListWidget(p);
    ListBoxApaga->setObjectName(QStringLiteral("ListBoxApaga"));
    g->addWidget(ListBoxApaga, 3, 0);
    Button72 = inicial::Botao(p, QStringLiteral("Button72"), QStringLiteral("SQL Apaga"));
    g->addWidget(Button72, 3, 1, Qt::AlignTop);
    BitBtn69 = inicial::Botao(p, QStringLiteral("BitBtn69"), QStringLiteral("Apaga texto abaixo"));
    g->addWidget(BitBtn69, 2, 2);
    MemoApaga = new QPlainTextEdit(p);
    MemoApaga->setObjectName(QStringLiteral("MemoApaga"));
    g->addWidget(MemoApaga, 3, 2);
    g->setColumnStretch(2, 1);
    Conecta(BitBtn68, this, [this] { PageControlGen->setActivePageIndex(0); });
    Conecta(Button73, this, [this] { Button73Click(); });
    Conecta(Button72, this, [this] { Button72Click(); });
    Conecta(BitBtn69, this, [this] { MemoApaga->clear(); });
}

// Also reached from the "Apaga tabela padrao" button of the three generic editors. The table list
// is loaded at each entry, so it reflects the database as it is now.
void TFrMontaSql::Button71Click() {
    PageControlGen->setActivePage(TabSheet21);
    Button73Click();
}

void TFrMontaSql::Button73Click() {
    QStringList nomes;
    nomesTabelas(nomes, false);
    ListBoxApaga->clear();
    ListBoxApaga->addItems(text::ItensParaJanela(nomes));
}

// Lets go of the window's own use of tabela before a drop, since Firebird refuses to drop a table
// that is still in use. The grid is released only when Label4 names this table; the shared query
// and the idle statements are released whatever the table.
void TFrMontaSql::LiberaComandosTabela(const QString& tabela) {
    if (Label4 && Label4->text() == tabela) LiberaGrade(DBGrid1);
    ibsql.Close();
    db.ReleaseIdleStatements();
    // A transaction keeps the tables its statements read in use until it
    // ends: it is committed and started again.
    if (Tr.InTransaction()) {
        // A full commit is needed: a retaining one would carry the transaction's context on, and
        // with it the tables in use. It also makes permanent whatever was pending in Tr.
        Tr.Commit();
        Tr.StartTransaction();
    }
}

void TFrMontaSql::Button72Click() {
    QListWidgetItem* it = ListBoxApaga->currentItem();
    if (!it) {
        ui::ShowMessage(QStringLiteral("Seleciona uma tabela ao lado"));
        return;
    }
    // The name is copied out because Button73Click clears the list and deletes the item; the error
    // text further down uses t after that reload.
    const QString t = it->text();
    const QString gen = Rotinasfirebird::NomeGenerator(t);
    const QString proc = Rotinasfirebird::NomeProcedureGenerator(t);
    MemoApaga->clear();
    if (!Rotinasgerais::Pergunta(QStringLiteral("EXECUTA OS COMANDOS SQL ABAIXO:\n\n") + t + QLatin1Char('\n') + gen +
                                 QLatin1Char('\n') + proc))
        return;
    // The procedure first, since it uses the generator; all three in one
    // transaction, so a refused drop leaves every one of them.
    QStringList comandos;
    // The three existence checks also use ibsql, so they all come before LiberaComandosTabela
    // closes it. An object that is missing gets a line in the memo and no command, so the others
    // can still be dropped.
    if (Rotinasfirebird::ExisteProcedure(ibsql, proc)) {
        comandos << QStringLiteral("DROP PROCEDURE ") + TInfConsulta::NomeSql(proc);
        MemoApaga->appendPlainText(comandos.last());  // janela: comando montado com nomes do catálogo do banco
    } else {
        MemoApaga->appendPlainText(QStringLiteral("não existe procedure ") + proc);  // janela: nome do catálogo do banco
    }
    MemoApaga->appendPlainText(QString());
    if (Rotinasfirebird::ExisteGenerator(ibsql, gen)) {
        comandos << QStringLiteral("DROP GENERATOR ") + TInfConsulta::NomeSql(gen);
        MemoApaga->appendPlainText(comandos.last());  // janela: comando montado com nomes do catálogo do banco
    } else {
        MemoApaga->appendPlainText(QStringLiteral("não existe GENERATOR ") + gen);  // janela: nome do catálogo do banco
    }
    MemoApaga->appendPlainText(QString());
    if (Rotinasfirebird::ExisteTabela(ibsql, t)) {
        comandos << QStringLiteral("DROP TABLE ") + TInfConsulta::NomeSql(t);
        MemoApaga->appendPlainText(comandos.last());  // janela: comando montado com nomes do catálogo do banco
    } else {
        MemoApaga->appendPlainText(QStringLiteral("não existe TABLE ") + t);  // janela: nome do catálogo do banco
    }
    // When none of the three exists, no transaction is touched and only the list is reloaded,
    // which removes a name that has gone in the meantime.
    if (!comandos.isEmpty()) {
        LiberaComandosTabela(t);
        try {
            Rotinasfirebird::ExecutaEmTransacaoUnica(db, comandos, kEsperaExclusao);
        } catch (const std::exception& e) {
            // Reloaded before raising, because the throw skips the reload at the end of the
            // method.
            Button73Click();
            throw Rotinasgerais::Erro(QStringLiteral("a tabela ") + t +
                                      QStringLiteral(" não foi excluída (nada foi excluído): ") + Texto(e));
        }
    }
    Button73Click();
}
