#include "tools/xmlcontrol/Ajustadb.h"

#include "common/ProtegeJanela.h"
#include "common/QueryPool.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace miraduto {

TFrAjustaDb* FrAjustaDb = nullptr;

namespace {

// Seconds the emptying waits for a row another connection holds before it
// gives up (and says so) instead of freezing the window.
constexpr int kEsperaEsvazia = 3;

// The "Todos" / "Somente do Usuário" choice above a database-wide list:
// shown, bound to nothing.
void PoeEscolhaSemAcao(ui::DBGrid* grade, bool todos) {
    QWidget* pagina = grade->parentWidget();
    auto* g = new QGroupBox(pagina);
    auto* l = new QHBoxLayout(g);
    auto* a = new QRadioButton(QStringLiteral("Todos"), g);
    auto* b = new QRadioButton(QStringLiteral("Somente do Usuário"), g);
    a->setChecked(todos);
    l->addWidget(a);
    l->addWidget(b);
    l->addStretch(1);
    g->setEnabled(false);
    g->setToolTip(QStringLiteral("sem ação"));
    static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(0, g);
}

}  // namespace

TFrAjustaDb::TFrAjustaDb(QWidget* parent) : ::TFrAjustaDb(false, parent) {
    setObjectName(QStringLiteral("FrAjustaDb"));
    setWindowTitle(QStringLiteral("Gerencia Banco de Dados da Empresa"));
    LabelTitulo->setText(QStringLiteral("Gerencia Banco de Dados da Empresa"));
    ButtonMontaSql->setText(QStringLiteral("Monta SQL"));

    // The "Atualizar" page: the check list has no entries, so "Ajustar"
    // runs nothing.
    auto* la = static_cast<QVBoxLayout*>(TabAtualizar->layout());
    CheckListBox1 = new QListWidget(TabAtualizar);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setEnabled(false);
    auto* rotulo = new QLabel(QStringLiteral("Ajustes"), TabAtualizar);
    rotulo->setBuddy(CheckListBox1);
    la->insertWidget(0, rotulo);
    la->insertWidget(1, CheckListBox1);
    auto* barra = new QHBoxLayout;
    Button9 = inicial::Botao(TabAtualizar, QStringLiteral("Button9"), QStringLiteral("Zerar Plano de Contas"));
    // The control database has no chart of accounts: the deletion could
    // only fail.
    Button9->setEnabled(false);
    Button9->setToolTip(QStringLiteral("este banco de dados não tem plano de contas"));
    Button11 = inicial::Botao(TabAtualizar, QStringLiteral("Button11"), QStringLiteral("Esvazia Tabelas"));
    barra->addWidget(Button9);
    barra->addWidget(Button11);
    barra->addStretch(1);
    la->insertLayout(3, barra);
    connect(Button11, &QPushButton::clicked, this, [this] { janela::Protege([this] { Button11Click(); }); });

    PoeEscolhaSemAcao(DBGridGen, false);
    PoeEscolhaSemAcao(DBGridProc, false);
    PoeEscolhaSemAcao(DBGridTrig, true);
}

TFrAjustaDb::~TFrAjustaDb() {
    if (FrAjustaDb == this) FrAjustaDb = nullptr;
}

void TFrAjustaDb::AtribuiModulo(Tdmdb* modulo) { modulo_ = modulo; }

Tdmdb* TFrAjustaDb::modulo() const {
    Tdmdb* m = modulo_ ? modulo_ : dmdb;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados de controle não criado"));
    return m;
}

fb::Database& TFrAjustaDb::Db() { return modulo()->db; }
fb::Transaction& TFrAjustaDb::Tr() { return modulo()->tr; }

bool TFrAjustaDb::BancoDisponivel() {
    if (modulo_ || dmdb) return true;
    ui::dialogs().Message(QStringLiteral("módulo do banco de dados de controle não criado"));
    return false;
}

void TFrAjustaDb::ListaTabelasDb(QStringList& lista) { modulo()->ListaTabelas(lista); }
void TFrAjustaDb::ConfirmaTransacao() { modulo()->CommitRetaining(); }

qint64 TFrAjustaDb::MaxCodigo(const QString& tabela) {
    fb::Query& q = qr();
    q.Close();
    q.setSql(QStringLiteral("SELECT MAX(CODIGO) FROM ") + tabela);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInt64();
}

bool TFrAjustaDb::ChaveLarga(const QString& tabela) const {
    for (const schema::TableDef& t : TIbTabMiraduto::Definicoes())
        if (tabela.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return t.chave64;
    return false;
}

void TFrAjustaDb::PreparaEntrada() { modulo()->AbreBancoDeDados(); }

void TFrAjustaDb::EncerraSaida() { modulo()->FechaBancoDeDados(); }

void TFrAjustaDb::ButtonMontaSqlClick() {
    Tdmdb* m = modulo();
    ExecutaMontaSql(m->PastaBancoDeDados(), m->NomeArquivoBancoDeDados(), m->Servidor(), m->Usuario(), m->Senha(),
                    PegaTituloJanela());
}

const QStringList& TFrAjustaDb::TabelasEsvaziadas() {
    static const QStringList t{NomeTabChavesXml1, NomeTabChavesXml2, NomeTabTextoXml, NomeTabTotChavesSefaz};
    return t;
}

void TFrAjustaDb::Button11Click() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("esvazia todas as tabelas deste banco de dados"))) return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("todos os dados DESAPARECERÃO. Quer isso mesmo"))) return;
    QStringList comandos;
    for (const QString& t : TabelasEsvaziadas()) comandos << QStringLiteral("delete from ") + t;
    // What the module holds pending is made permanent first; the four
    // deletions then go together or not at all.
    ConfirmaTransacao();
    QString atual;
    try {
        Rotinasfirebird::ExecutaEmTransacaoUnica(Db(), comandos, kEsperaEsvazia,
                                                 [&atual](const QString& c) { atual = c; });
    } catch (const std::exception& e) {
        throw Rotinasgerais::Erro(QStringLiteral("nenhuma tabela foi esvaziada: falhou \"") + atual +
                                  QStringLiteral("\": ") + consulta::TextoDoErro(e));
    }
    ui::dialogs().Message(QStringLiteral("ok. tabelas esvaziadas"));
}

}  // namespace miraduto
