// The query builder's page "GENERATORS": every table's key comes from
// GEN_<table> through PROC_GEN_<table>; the page compares a generator with
// its table's highest CODIGO and sets it.

#include "queries/builder/TFrMontaSql.h"

#include "app/Rotinasfirebird.h"
#include "app/Rotinasgerais.h"
#include "app/TFrInicialControles.h"
#include "fb/Error.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSemPar = QStringLiteral("NENHUM COMPONENTE DE CONSULTA GENERICO DESOCUPADO(2)");

QString Texto(const std::exception& e) {
    if (auto f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (auto r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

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
    connect(ListBox21, &QListWidget::itemDoubleClicked, this, [this] {
        try {
            ListBox21DblClick();
        } catch (const std::exception& e) {
            ui::dialogs().Message(Texto(e), QStringLiteral("Erro"), ui::Dialogs::Icon::Error);
        }
    });
}

void TFrMontaSql::ListaGenerators(bool soUsuario, QStringList& lista) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) throw Rotinasgerais::Erro(kSemPar);
    fb::Query* q = fonte->DataSet();
    q->Close();
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM RDB$GENERATORS");
    if (soUsuario) q->SQL() << QStringLiteral("WHERE RDB$SYSTEM_FLAG = 0");
    try {
        q->Open();
        QStringList nomes;
        for (; !q->Eof(); q->Next()) nomes << q->Fields(0).AsString().trimmed();
        if (!nomes.isEmpty()) lista = nomes;
    } catch (...) {
        FechaQueryGenerico(q);
        throw;
    }
    FechaQueryGenerico(q);
}

QString TFrMontaSql::NomeTabelaGenerator(const QString& generator) { return generator.mid(4); }

int64_t TFrMontaSql::ValorGenerator(const QString& generator) {
    const QString nome = generator.trimmed();
    if (!Rotinasfirebird::ExisteGenerator(ibsql, nome)) return -1;
    // Generators are 64-bit: the value is read whole, without changing it.
    ibsql.Close();
    ibsql.SQL().clear();
    ibsql.setSql(QStringLiteral("SELECT CAST(GEN_ID(") + TInfConsulta::NomeSql(nome) +
                 QStringLiteral(", 0) AS BIGINT) FROM RDB$DATABASE"));
    ibsql.Open();
    const int64_t valor = ibsql.Eof() ? -1 : ibsql.Fields(0).AsInt64();
    ibsql.Close();
    return valor;
}

int64_t TFrMontaSql::MaxRegCodigoTab(const QString& tabela) {
    ui::DataSource* fonte = PegaQueryGenericoVazio();
    if (!fonte) throw Rotinasgerais::Erro(QStringLiteral("erro rotina TFrMontaSql::MaxRegCodigoTab: ") + kSemPar);
    fb::Query* q = fonte->DataSet();
    int64_t maior = -1;
    try {
        if (!Rotinasfirebird::ExisteCampo(*q, tabela, QStringLiteral("CODIGO"))) {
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
    } catch (...) {
        FechaQueryGenerico(q);
        throw;
    }
    FechaQueryGenerico(q);
    return maior;
}

void TFrMontaSql::Button67Click() {
    QStringList nomes;
    for (int i = 0; i < ListBox21->count(); ++i) nomes << ListBox21->item(i)->text();
    ListaGenerators(true, nomes);
    ListBox21->clear();
    ListBox21->addItems(nomes);
}

void TFrMontaSql::ListBox21DblClick() {
    QListWidgetItem* it = ListBox21->currentItem();
    if (!it) return;
    LabelGenerator->setText(it->text());
    LabelTabelaGenerator->setText(NomeTabelaGenerator(it->text()));
    const int64_t valor = ValorGenerator(LabelGenerator->text());
    const int64_t maior = MaxRegCodigoTab(LabelTabelaGenerator->text());
    EditValorGenerator->setText(QString::number(valor));
    EditUltimoRegistro->setText(QString::number(maior));
    EditNovoValorGenerator->setText(QString::number(std::max(valor, maior)));
    if (valor != maior) ui::ShowMessage(QStringLiteral("generator precisa ser atualizado"));
}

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
    EditValorGenerator->setText(QString::number(ValorGenerator(generator)));
}

void TFrMontaSql::Button68Click() {
    const QString procedure = Rotinasfirebird::NomeProcedure(LabelGenerator->text().trimmed());
    if (Rotinasfirebird::ExisteProcedure(ibsql, procedure)) {
        ui::ShowMessage(QStringLiteral("Procedure generator ") + procedure + QStringLiteral(" já existe"));
        return;
    }
    // In a transaction of its own: the window's transaction, and every
    // result open on it, goes on untouched. An existing generator is kept;
    // only what is missing is made.
    fb::Transaction tr(db);
    tr.StartTransaction();
    bool feito = false;
    try {
        fb::Query q(db, &tr);
        feito = Rotinasfirebird::CriaGenerator_Procedure2(q, LabelTabelaGenerator->text());
        q.Close();
        if (tr.InTransaction()) tr.Commit();
    } catch (...) {
        if (tr.InTransaction()) tr.Rollback();
        throw;
    }
    if (feito) ui::ShowMessage(QStringLiteral("ok. Procedure generator criado"));
}
