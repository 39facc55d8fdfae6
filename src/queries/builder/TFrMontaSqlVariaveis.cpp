// The C++ generator's five variables: kept in a small text file, emptied,
// or preserved as named groups in the builder's own tables of the browsed
// database (SQL_03PRESVARS_GR, one row per group, and SQL_04PRESVARS_ITENS,
// five rows per group told apart by key order). Keys, group codes and texts
// go into the statements bound; a group and its rows are written, or
// replaced, in one transaction.

#include "queries/builder/TFrMontaSql.h"

#include "common/JanelaSobDemanda.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensOutros.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "queries/builder/TextoArquivo.h"
#include "text/ArquivoDeValores.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Thrown as a Rotinasgerais::Erro by both queries on preserved groups when PegaQueryGenericoVazio
// returns null.
const QString kSemPar = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");
// Only the name proposed in the save and open dialogs; the path finally used is the one the dialog
// returns.
const QString kArquivoVariaveis = QStringLiteral("EXPORTACPP_MONTASQL.txt");
const QString kGrupos = QStringLiteral("SQL_03PRESVARS_GR");
const QString kItens = QStringLiteral("SQL_04PRESVARS_ITENS");
// The loops over fields and labels index arrays of five pointers with this count, so raising it
// alone would read past their ends.
constexpr int kVariaveis = 5;
// A variable's line holds at most this many characters.
constexpr int kMaximoLinha = 999;
// How long the group's writes wait for a row another connection holds.
constexpr int kEspera = 3;

// The two error classes are tried first because they carry their text as a QString; what() of the
// remaining exceptions is read as UTF-8.
QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// Links a click to a handler and turns a std::exception into an error box, since an exception must
// not escape into Qt's event loop. Handlers can therefore simply throw. Passing dono as the
// context object ends the connection when dono is destroyed, so a captured this is not used after
// that.
template <class F>
void Conecta(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] {
        try {
            f();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

fb::Value Inteiro(int64_t n) { return fb::Value(fb::Value::Storage(n)); }

// A text of only blanks is stored as NULL.
fb::Value TextoOuNulo(const QString& t) {
    // trimmed() serves only the test: "   " becomes NULL, while " a " is bound with its blanks
    // kept.
    return t.trimmed().isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}

// An empty box gives no lines, where split alone would give one empty line. Blank lines in the
// middle are kept, so "a\n\nc" gives three entries and c stays third.
QStringList Linhas(const QPlainTextEdit* m) {
    const QString t = m->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

// Returns null when the grid has no data source, the source has no query, or the query is closed.
// An open query without rows is still returned, so callers that need a current row also test
// IsEmpty.
fb::Query* ConsultaDe(const ui::DBGrid* g) {
    fb::Query* q = g->dataSource() ? g->dataSource()->DataSet() : nullptr;
    return q && q->Active() ? q : nullptr;
}

}  // namespace

// Fills pages 3, 4 and 5 of PageControlTab31 and connects their buttons. The pages and Button86,
// Button87, Button91, Button97 and Button100 must exist beforehand, as they are used here without
// being created. Run it once: a second run would connect those five buttons again and a click
// would act twice.
void TFrMontaSql::constroiVariaveisCpp() {
    using inicial::Botao;
    {  // page 3: the variables file
        QWidget* p = TabSheet31_3;
        auto* l = new QVBoxLayout(p);
        auto* barra = new QHBoxLayout;
        Button88 = Botao(p, QStringLiteral("Button88"), QStringLiteral("Retorna"));
        Button89 = Botao(p, QStringLiteral("Button89"), QStringLiteral("Gravar"));
        Button90 = Botao(p, QStringLiteral("Button90"), QStringLiteral("Preenche"));
        for (QPushButton* b : {Button88, Button89, Button90}) barra->addWidget(b);
        barra->addStretch(1);
        l->addLayout(barra);
        Memo16 = new QPlainTextEdit(p);
        Memo16->setObjectName(QStringLiteral("Memo16"));
        l->addWidget(Memo16, 1);
        Conecta(Button88, this, [this] { PageControlTab31->setActivePage(TabSheet31_1); });
        Conecta(Button89, this, [this] { Button89Click(); });
        Conecta(Button90, this, [this] { Button90Click(); });
    }
    {  // page 4: a new group
        QWidget* p = TabSheet31_4;
        auto* l = new QVBoxLayout(p);
        auto* grupo = new QHBoxLayout;
        grupo->addWidget(new QLabel(QStringLiteral("GRUPO"), p));
        Edit22 = new QLineEdit(p);
        Edit22->setObjectName(QStringLiteral("Edit22"));
        grupo->addWidget(Edit22, 1);
        l->addLayout(grupo);
        auto* conteudo = new QGroupBox(QStringLiteral(" CONTEUDO DAS VARIÁVEIS "), p);
        auto* lc = new QVBoxLayout(conteudo);
        // Holds the addresses of the members, so the loop can assign the members themselves. Names
        // follow the index: i = 0 gives Label31 and i = 4 gives Label35.
        QLabel** rotulos[] = {&Label31, &Label32, &Label33, &Label34, &Label35};
        for (int i = 0; i < kVariaveis; ++i) {
            *rotulos[i] = inicial::Rotulo(conteudo, QStringLiteral("Label%1").arg(31 + i));
            lc->addWidget(*rotulos[i]);
        }
        l->addWidget(conteudo);
        auto* barra = new QHBoxLayout;
        Button98 = Botao(p, QStringLiteral("Button98"), QStringLiteral("Grava"));
        Button99 = Botao(p, QStringLiteral("Button99"), QStringLiteral("Desiste"));
        Button103 = Botao(p, QStringLiteral("Button103"), QStringLiteral("Retorna"));
        for (QPushButton* b : {Button98, Button99, Button103}) barra->addWidget(b);
        barra->addStretch(1);
        l->addLayout(barra);
        l->addStretch(1);
        Conecta(Button98, this, [this] { Button98Click(); });
        Conecta(Button99, this, [this] { PageControlTab31->setActivePage(TabSheet31_1); });
        Conecta(Button103, this, [this] { PageControlTab31->setActivePage(TabSheet31_1); });
    }
    {  // page 5: the preserved groups
        QWidget* p = TabSheet31_5;
        auto* l = new QVBoxLayout(p);
        auto* barra = new QHBoxLayout;
        barra->addWidget(inicial::Titulo(p, QStringLiteral("VARIÁVEIS PRESERVADAS PARA REUSO")));
        barra->addStretch(1);
        BitBtn79 = Botao(p, QStringLiteral("BitBtn79"), QStringLiteral("&Retorna"));
        barra->addWidget(BitBtn79);
        l->addLayout(barra);
        PageControlTab31_5 = new ui::PageControl(p);
        PageControlTab31_5->setObjectName(QStringLiteral("PageControlTab31_5"));
        l->addWidget(PageControlTab31_5, 1);
        TabSheet31_5_1 = new QWidget;
        TabSheet31_5_1->setObjectName(QStringLiteral("TabSheet31_5_1"));
        TabSheet31_5_2 = new QWidget;
        TabSheet31_5_2->setObjectName(QStringLiteral("TabSheet31_5_2"));
        PageControlTab31_5->addPage(TabSheet31_5_1, QStringLiteral("        GRUPOS       "));
        PageControlTab31_5->addPage(TabSheet31_5_2, QStringLiteral("    VARIÁVEIS      "));
        DBGrid17 = new ui::DBGrid(TabSheet31_5_1);
        DBGrid17->setObjectName(QStringLiteral("DBGrid17"));
        (new QVBoxLayout(TabSheet31_5_1))->addWidget(DBGrid17);
        auto* lv = new QVBoxLayout(TabSheet31_5_2);
        auto* bv = new QHBoxLayout;
        Button101 = Botao(TabSheet31_5_2, QStringLiteral("Button101"), QStringLiteral("Reuso essa variáveis"));
        Button102 = Botao(TabSheet31_5_2, QStringLiteral("Button102"), QStringLiteral("Atualiza as variáveis"));
        bv->addWidget(Button101);
        bv->addWidget(Button102);
        bv->addStretch(1);
        lv->addLayout(bv);
        DBGrid18 = new ui::DBGrid(TabSheet31_5_2);
        DBGrid18->setObjectName(QStringLiteral("DBGrid18"));
        lv->addWidget(DBGrid18, 1);
        Conecta(BitBtn79, this, [this] { PageControlTab31->setActivePage(TabSheet31_1); });
        Conecta(Button101, this, [this] { Button101Click(); });
        Conecta(Button102, this, [this] { Button102Click(); });
        // Conecta takes only push buttons, so this signal needs its own try block. The index sent
        // with the signal is ignored; ExibeVariaveisGrupo takes the group from the current row of
        // the grid's query.
        connect(DBGrid17, &QAbstractItemView::doubleClicked, this, [this] {
            try {
                ExibeVariaveisGrupo(QString());
            } catch (const std::exception& e) {
                ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
            }
        });
    }
    Conecta(Button86, this, [this] { Button86Click(); });
    Conecta(Button87, this, [this] { Button87Click(); });
    Conecta(Button91, this, [this] { ApagaVars(); });
    Conecta(Button97, this, [this] { Button97Click(); });
    // An empty order selects the default one, by CODIGO.
    Conecta(Button100, this, [this] { ExibeGruposPreservados(QString()); });
}

// The result has five entries, empty boxes included, and the position identifies the variable.
// Button97Click indexes it without a size check, and InsereVariaveis writes its rows in this
// order.
QStringList TFrMontaSql::VariaveisCpp() const {
    return {Edit16->text(), Edit17->text(), Edit18->text(), Edit19->text(), Edit20->text()};
}

// Clears the five boxes on the form only; the text in Memo16, the file and the preserved groups
// stay as they are.
void TFrMontaSql::ApagaVars() {
    for (QLineEdit* e : {Edit16, Edit17, Edit18, Edit19, Edit20}) e->clear();
}

// ------------------------------------------------------ the variables file

void TFrMontaSql::Button86Click() {
    // Empty variables become blank lines, which keeps positions: "a", "", "c", "", "" gives five
    // lines, and Button90Click puts c back into the third box.
    ui::PoeTextoEditavel(Memo16, VariaveisCpp().join(QLatin1Char('\n')));
    // The names typed are taken into the variables text, saved from its page.
    registros::MarcaPreenchido(TabSheet31);
    PageControlTab31->setActivePage(TabSheet31_3);
}

void TFrMontaSql::Button89Click() {
    // The dialog object outlives this click, so its filter is kept here and put back before the
    // cancel test, which covers both the cancelled and the accepted path.
    const QString filtro = SaveDialog1.Filter;
    SaveDialog1.FileName = Rotinasgerais::PastaExportaTxt() + QDir::separator() + kArquivoVariaveis;
    SaveDialog1.Filter = QStringLiteral("Arquivos txt (*.txt);;todos os arquivos (*.*)");
    const bool escolhido = SaveDialog1.Execute();
    SaveDialog1.Filter = filtro;
    if (!escolhido) return;
    Rotinasgerais::GravaLinhasTexto(SaveDialog1.FileName, Linhas(Memo16));
    // Reached only when the write returned without throwing, so a failed save does not mark the
    // box.
    registros::MarcaPreenchido(Memo16);
}

// Loads a file into Memo16 only; the five boxes change later, when Button90Click copies the lines
// over. Of a file with seven lines the first five are kept.
void TFrMontaSql::Button87Click() {
    const QString filtro = OpenDialog1.Filter;
    OpenDialog1.FileName = Rotinasgerais::PastaExportaTxt() + QDir::separator() + kArquivoVariaveis;
    OpenDialog1.Filter = QStringLiteral("Arquivos txt (*.txt);;todos os arquivos (*.*)");
    const bool escolhido = OpenDialog1.Execute();
    OpenDialog1.Filter = filtro;
    if (!escolhido) return;
    const QString arquivo = OpenDialog1.FileName;
    text::ValoresDoArquivo texto;
    // A false result means the file could not be read at all. A refused text and an empty one are
    // told apart afterwards through recusa and vazio, and all three exits come before Memo16 is
    // touched.
    if (!text::LeArquivoDeValores(arquivo, kMaximoLinha, texto)) {
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
        return;
    }
    // A file that is not a text, a line longer than a variable's box takes,
    // or a file holding nothing leaves the box as it was.
    if (!texto.recusa.isEmpty()) {
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" recusado, nada foi lido: ") + texto.recusa);
        return;
    }
    if (texto.vazio) {
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" vazio: nada foi lido"));
        return;
    }
    // A value a line, up to five.
    ui::PoeTextoEditavel(Memo16, texto.linhas.mid(0, kVariaveis).join(QLatin1Char('\n')));
    PageControlTab31->setActivePage(TabSheet31_3);
    // Notices do not stop the load: the text is already in the box when they are shown together,
    // with the general one placed before the list.
    QStringList avisos = texto.avisos;
    if (!texto.aviso.isEmpty()) avisos.prepend(texto.aviso);
    if (!avisos.isEmpty())
        ui::ShowMessage(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" lido\n") + avisos.join(QLatin1Char('\n')));
}

void TFrMontaSql::Button90Click() {
    const QStringList l = Linhas(Memo16);
    QLineEdit* campos[] = {Edit16, Edit17, Edit18, Edit19, Edit20};
    // value(i) returns an empty string past the end of the list, so two lines fill the first two
    // boxes and empty the other three. Lines after the fifth are ignored.
    for (int i = 0; i < kVariaveis; ++i) campos[i]->setText(l.value(i));  // janela: caixas de linha (QLineEdit)
}

// ------------------------------------------------------ preserved groups

void TFrMontaSql::Button97Click() {
    // The values are copied into the labels of page 4, and Button98Click saves what the labels
    // hold. Editing the boxes afterwards does not change the group being created until this runs
    // again.
    const QStringList v = VariaveisCpp();
    QLabel* rotulos[] = {Label31, Label32, Label33, Label34, Label35};
    for (int i = 0; i < kVariaveis; ++i) rotulos[i]->setText(text::TextoParaJanela(v[i]));
    // A new group starts without a name, and Button98Click refuses to save until one is typed.
    Edit22->clear();
    PageControlTab31->setActivePage(TabSheet31_4);
}

namespace {

// The five rows of a group, keys drawn one by one, on the given transaction.
void InsereVariaveis(TFrMontaSql& j, fb::Transaction& tr, int64_t grupo, const QString& descricao,
                     const QStringList& valores) {
    // One command serves all the rows, executed once per value with fresh parameters.
    fb::BoundCommand insere(j.db, tr,
                            QStringLiteral("INSERT INTO ") + kItens +
                                QStringLiteral(" (CODIGO, COD_GR, DESCRICAO, NOME_VAR, CONTEUDO_VAR) VALUES (?, ?, ?, ?, ?)"));
    // The list must be walked in variable order, because the rows are later read back by CODIGO
    // and carry no position of their own. A blank value still gets its row, with NULL texts;
    // skipping it would move the following variables up by one.
    for (const QString& v : valores)
        insere.Execute({Inteiro(j.ProximoCodigo(kItens)), Inteiro(grupo), TextoOuNulo(descricao), TextoOuNulo(v),
                        TextoOuNulo(v)});
}

// Runs the writes in a transaction of their own: all of them, or none.
template <class F>
void NumaTransacao(fb::Database& db, F escreve) {
    // The writes must be made on the tr handed to escreve; anything run on another transaction is
    // outside the all-or-nothing guarantee.
    fb::Transaction tr(db);
    // Set before the start because Firebird takes the lock wait from the parameters a transaction
    // is started with.
    tr.LockTimeout = kEspera;
    tr.StartTransaction();
    try {
        escreve(tr);
        tr.Commit();
    } catch (...) {
        // The exception may come from escreve or from Commit itself, so the rollback is made only
        // while the transaction is still active.
        if (tr.InTransaction()) tr.Rollback();
        // Passed on so that the caller learns that nothing was written: Button102Click redraws its
        // grid and Conecta shows the message.
        throw;
    }
}

}  // namespace

void TFrMontaSql::Button98Click() {
    const QString grupo = Edit22->text();
    if (grupo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("preencha o nome do grupo para esse conjunto de variáveis"));
        return;
    }
    QStringList valores;
    for (const QLabel* l : {Label31, Label32, Label33, Label34, Label35}) valores << l->text();
    QString pergunta = QStringLiteral("grava o grupo ") + grupo + QStringLiteral(" com as variáveis:");
    // The number is filled in before the value is appended, so a value containing "%1" appears as
    // typed. With "abc" first, the question gains the line "1: abc".
    for (int i = 0; i < kVariaveis; ++i) pergunta += QStringLiteral("\n%1: ").arg(i + 1) + valores[i];
    // A negative answer leaves before any key is drawn or transaction started.
    if (!Rotinasgerais::Pergunta(pergunta)) return;
    // Capturing by reference is sound because NumaTransacao runs the lambda before it returns.
    NumaTransacao(db, [&](fb::Transaction& tr) {
        // Drawn first, since this key goes both into the group's row and into COD_GR of its five
        // rows, which is the link between the two tables.
        const int64_t codigo = ProximoCodigo(kGrupos);
        fb::BoundCommand insere(db, tr, QStringLiteral("INSERT INTO ") + kGrupos +
                                            QStringLiteral(" (CODIGO, DESCRICAO) VALUES (?, ?)"));
        insere.Execute({Inteiro(codigo), TextoOuNulo(grupo)});
        InsereVariaveis(*this, tr, codigo, grupo, valores);
    });
    // Comes after the commit; an exception in the writes skips it.
    registros::MarcaPreenchido(Edit22);
}

// Returns a data source whose query is already open, ready to be given to a grid. The text in
// ordem becomes part of the statement, because a column to sort by cannot be bound as a parameter,
// so it must be a column list or empty.
ui::DataSource* TFrMontaSql::CsVariavPreserv_Gr(const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) throw Rotinasgerais::Erro(kSemPar);
    fb::Query* q = fonte->DataSet();
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + kGrupos
             << (ordem.isEmpty() ? QStringLiteral("ORDER BY CODIGO") : QStringLiteral("ORDER BY ") + ordem);
    try {
        q->Open();
    } catch (const std::exception& e) {
        // The query is closed, the error and the statement go to FrMensMontaSql, and a new Erro
        // carries the text upward. The caller thus never receives a source whose query failed to
        // open.
        q->Close();
        const QString texto = QStringLiteral("erro rotina dmdbPranchelo::CsVariavPreserv_Gr:") + Texto(e);
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, q->SQL());
        throw Rotinasgerais::Erro(texto);
    }
    return fonte;
}

// Opens the rows of one group. The default order by A.CODIGO is what makes the first row the first
// variable; Button101Click fills the boxes by row position, so another ordem would change which
// box gets which value. The outer join keeps rows whose group row does not exist, with
// COD_EM_GRUPO as NULL.
ui::DataSource* TFrMontaSql::CsVariavPreserv_Itens(int64_t grupo, const QString& ordem) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) throw Rotinasgerais::Erro(kSemPar);
    fb::Query* q = fonte->DataSet();
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT ") << QStringLiteral("A.CODIGO,") << QStringLiteral("A.COD_GR,")
             << QStringLiteral("A.DESCRICAO,") << QStringLiteral("A.NOME_VAR,") << QStringLiteral("A.CONTEUDO_VAR,")
             << QStringLiteral("B.CODIGO COD_EM_GRUPO,") << QStringLiteral("A.DESCRICAO DESCR_NO_GRUPO")
             << QStringLiteral("FROM ") + kItens + QStringLiteral(" A")
             << QStringLiteral("LEFT OUTER JOIN ") + kGrupos + QStringLiteral(" B")
             << QStringLiteral("    ON ( B.CODIGO = A.COD_GR )") << QStringLiteral("WHERE COD_GR = :COD_GR")
             << (ordem.isEmpty() ? QStringLiteral("ORDER BY A.COD_GR, A.CODIGO") : QStringLiteral("ORDER BY ") + ordem);
    try {
        // Set after the statement text, which defines the parameter, and inside the try so that a
        // binding error is reported like a failed Open.
        q->ParamByName(QStringLiteral("COD_GR")).setAsInteger(grupo);
        q->Open();
    } catch (const std::exception& e) {
        q->Close();
        const QString texto = QStringLiteral("erro rotina dmdbPranchelo::CsVariavPreserv_Itens:") + Texto(e);
        JanelaSobDemanda(FrMensMontaSql).Execute(texto, q->SQL());
        throw Rotinasgerais::Erro(texto);
    }
    return fonte;
}

void TFrMontaSql::ExibeGruposPreservados(const QString& ordem) {
    // Done before CsVariavPreserv_Gr looks for a vacant query. The pages are switched last, so a
    // failure there leaves the user on the current page.
    LiberaGrade(DBGrid17);
    DBGrid17->setDataSource(CsVariavPreserv_Gr(ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid17, 300);
    PageControlTab31_5->setActivePage(TabSheet31_5_1);
    PageControlTab31->setActivePage(TabSheet31_5);
}

void TFrMontaSql::ExibeVariaveisGrupo(const QString& ordem) {
    fb::Query* grupos = ConsultaDe(DBGrid17);
    // An empty list of groups names no group.
    if (!grupos || grupos->IsEmpty()) return;
    // The current row of DBGrid17 decides the group: standing on CODIGO 7 lists the rows with
    // COD_GR 7. That query must therefore remain open while the variables page is in use.
    const int64_t codigo = grupos->FieldByName(QStringLiteral("CODIGO")).AsInt64();
    LiberaGrade(DBGrid18);
    DBGrid18->setDataSource(CsVariavPreserv_Itens(codigo, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid18, 300);
    PageControlTab31_5->setActivePage(TabSheet31_5_2);
    PageControlTab31->setActivePage(TabSheet31_5);
}

void TFrMontaSql::Button101Click() {
    fb::Query* q = ConsultaDe(DBGrid18);
    if (!q) {
        ui::ShowMessage(QStringLiteral("nenhum grupo exibido: escolha antes um grupo em GRUPOS"));
        return;
    }
    QLineEdit* campos[] = {Edit16, Edit17, Edit18, Edit19, Edit20};
    // The user may have moved the cursor in the grid, so reading starts again from the first row.
    // With three rows, boxes one to three are filled, Eof is then reached and boxes four and five
    // are emptied.
    q->First();
    for (int k = 0; k < kVariaveis; ++k) {
        // Fields beyond the group's rows are emptied.
        campos[k]->setText(q->Eof() ? QString() : q->FieldByName(QStringLiteral("CONTEUDO_VAR")).AsString());  // janela: caixas de linha (QLineEdit)
        if (!q->Eof()) q->Next();
    }
    // Leaves the grid on its first row instead of at the end of the result.
    q->First();
}

void TFrMontaSql::Button102Click() {
    fb::Query* grupos = ConsultaDe(DBGrid17);
    // Both grids are needed: the first supplies the group's key, and an open second one shows that
    // a group has been displayed.
    if (!grupos || grupos->IsEmpty() || !ConsultaDe(DBGrid18)) {
        ui::ShowMessage(QStringLiteral("nenhum grupo exibido: escolha antes um grupo em GRUPOS"));
        return;
    }
    const int64_t codigo = grupos->FieldByName(QStringLiteral("CODIGO")).AsInt64();
    const QString descricao = Edit22->text();
    // The new contents come from the five boxes of the form, not from the rows in the grid.
    const QStringList valores = VariaveisCpp();
    // The result shown holds the rows about to be replaced.
    LiberaGrade(DBGrid18);
    try {
        // Deletion and insertion share one transaction, so a failure on, say, the third insert
        // also brings the deleted rows back.
        NumaTransacao(db, [&](fb::Transaction& tr) {
            fb::BoundCommand apaga(db, tr,
                                   QStringLiteral("DELETE FROM ") + kItens + QStringLiteral(" WHERE COD_GR = ?"));
            apaga.Execute({Inteiro(codigo)});
            InsereVariaveis(*this, tr, codigo, descricao, valores);
        });
    } catch (...) {
        // The group as it was.
        ExibeVariaveisGrupo(QString());
        // Rethrown after the grid is filled again, so that Conecta still reports why the
        // replacement failed.
        throw;
    }
    // The replaced rows have new keys, so the group is queried again rather than the old result
    // reused.
    ExibeVariaveisGrupo(QString());
}
