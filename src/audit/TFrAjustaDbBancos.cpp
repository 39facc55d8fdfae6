// The main program's two maintenance windows on the shared frame: the
// application window (with its REUNE_NCM page) and the audit window.

#include "audit/TFrAjustaDbBancos.h"

#include "common/CadastroPagina.h"
#include "common/ProtegeJanela.h"
#include "common/RotuloCaminho.h"
#include "common/QueryPool.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "db/application/Criaviewsbrevanton.h"
#include "db/application/TdmArqOutrosDbs.h"
#include "db/application/Tdmdbapl.h"
#include "db/audit/Tdmdbemp.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "queries/builder/TFrMontaSql.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrAjustaDbApl* FrAjustaDbApl = nullptr;
TFrAjustaDbEmp* FrAjustaDbEmp = nullptr;

namespace {

using inicial::Botao;

template <class F>
void Liga(QPushButton* b, QObject* dono, F f) {
    QObject::connect(b, &QPushButton::clicked, dono, [f] { janela::Protege(f); });
}

QLabel* RotuloDe(QWidget* pai, const QString& texto, QWidget* controle) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(controle);
    return l;
}

QWidget* Pagina(ui::PageControl* paginas, const QString& nome, const QString& titulo) {
    auto* p = new QWidget;
    p->setObjectName(nome);
    paginas->addPage(p, titulo);
    return p;
}

const QString kFiltroTexto = QStringLiteral("arquivos textos (*.txt);;todos os arquivos (*.*)");

}  // namespace

TFrAjustaDbApl::TFrAjustaDbApl(QWidget* parent) : TFrAjustaDbBrevanton(true, parent) {
    setObjectName(QStringLiteral("FrAjustaDbApl"));
    setWindowTitle(QStringLiteral("Gerencia Banco de Dados da Aplicação"));
    LabelTitulo->setText(QStringLiteral("Gerencia Banco de Dados da Aplicação"));

    // The main page and the REUNE_NCM page in a control without tabs.
    auto* l = static_cast<QVBoxLayout*>(layout());
    l->removeWidget(PaginaPrincipal);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    l->insertWidget(0, PageControl1, 1);
    TabPrincipal = PaginaPrincipal;
    TabPrincipal->setObjectName(QStringLiteral("TabPrincipal"));
    PageControl1->addPage(TabPrincipal, QStringLiteral("Principal"));
    TabReuneNcm = Pagina(PageControl1, QStringLiteral("TabReuneNcm"), QStringLiteral("REUNE_NCM"));
    Rotinasgerais::EscondeAbas(PageControl1);

    ButtonReuneNcm = Botao(TabAtualizar, QStringLiteral("ButtonReuneNcm"), QStringLiteral("Cria View REUNE_NCM"));
    static_cast<QVBoxLayout*>(TabAtualizar->layout())->insertWidget(1, ButtonReuneNcm, 0, Qt::AlignLeft);
    Liga(ButtonReuneNcm, this, [this] { ButtonReuneNcmClick(); });

    auto* lr = new QVBoxLayout(TabReuneNcm);
    auto* barra = new QHBoxLayout;
    BitBtn18 = Botao(TabReuneNcm, QStringLiteral("BitBtn18"), QStringLiteral("Retorna"));
    Button27 = Botao(TabReuneNcm, QStringLiteral("Button27"), QStringLiteral("Obtem Texto Prévio"));
    Button28 = Botao(TabReuneNcm, QStringLiteral("Button28"), QStringLiteral("Executa SQL"));
    Button29 = Botao(TabReuneNcm, QStringLiteral("Button29"), QStringLiteral("Ler Texto TXT"));
    Button30 = Botao(TabReuneNcm, QStringLiteral("Button30"), QStringLiteral("Salva Texto TXT"));
    for (QPushButton* b : {BitBtn18, Button27, Button28, Button29, Button30}) barra->addWidget(b);
    barra->addStretch(1);
    lr->addLayout(barra);
    Memo3 = new QPlainTextEdit(TabReuneNcm);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    lr->addWidget(RotuloDe(TabReuneNcm, QStringLiteral("Texto da view REUNE_NCM"), Memo3));
    lr->addWidget(Memo3, 1);
    Liga(BitBtn18, this, [this] { BitBtn18Click(); });
    Liga(Button27, this, [this] { Button27Click(); });
    Liga(Button28, this, [this] { Button28Click(); });
    Liga(Button29, this, [this] { Button29Click(); });
    Liga(Button30, this, [this] { Button30Click(); });
    constroiVistorias();
    PageControl1->setActivePage(TabPrincipal);
    // "RETORNA" now sits on a page: its press asks for the typed texts
    // before it lets the grids go.
    registros::PoeNaPergunta(this);
}

TFrAjustaDbApl::~TFrAjustaDbApl() {
    // The grids let go of the other database's queries before they go.
    liberaGradesOutroDb();
    arqOutro_.reset();
    if (FrAjustaDbApl == this) FrAjustaDbApl = nullptr;
}

void TFrAjustaDbApl::AtribuiModulos(Tdmdbapl* modulo, Tdmarquivosapl* consultas) {
    modulo_ = modulo;
    consultas_ = consultas;
}

void TFrAjustaDbApl::ButtonMontaSqlClick() {
    Tdmdbapl* m = modulo();
    ExecutaMontaSql(m->PastaBancoDeDados(), m->NomeArquivoBancoDeDados(), m->Servidor(), m->Usuario(), m->Senha(),
                    Rotinasgerais::TextoVersao());
}

Tdmdbapl* TFrAjustaDbApl::modulo() const {
    Tdmdbapl* m = modulo_ ? modulo_ : dmdbapl;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo do banco de dados da aplicação não criado"));
    return m;
}

Tdmarquivosapl* TFrAjustaDbApl::consultas() const {
    Tdmarquivosapl* m = consultas_ ? consultas_ : dmarquivosapl;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da aplicação não criado"));
    return m;
}

fb::Database& TFrAjustaDbApl::Db() { return modulo()->db; }
fb::Transaction& TFrAjustaDbApl::Tr() { return modulo()->tr; }

fb::Database* TFrAjustaDbApl::BancoAuditoria() {
    Tdmdbemp* m = moduloAuditoria_ ? moduloAuditoria_ : dmdbemp;
    return m && m->db.Connected() ? &m->db : nullptr;
}

bool TFrAjustaDbApl::BancoDisponivel() {
    Tdmdbapl* m = modulo_ ? modulo_ : dmdbapl;
    if (m && m->db.Connected()) return true;
    ui::dialogs().Message(QStringLiteral("o banco de dados da aplicação não está aberto"));
    return false;
}

void TFrAjustaDbApl::ListaTabelasDb(QStringList& lista) { modulo()->ListaTabelas(lista); }
void TFrAjustaDbApl::ConfirmaTransacao() { modulo()->CommitRetaining(); }
qint64 TFrAjustaDbApl::MaxCodigo(const QString& tabela) { return modulo()->ObtemMaxCodigoTab(tabela); }

void TFrAjustaDbApl::PreparaEntrada() {
    LabelTitulo->setText(text::TextoParaJanela(QStringLiteral("GERENCIA ") + modulo()->CaminhoBancoDeDados()));
    PageControl1->setActivePage(TabPrincipal);
}

void TFrAjustaDbApl::AbreGenProcTabela(const QString& tabela) {
    Tdmarquivosapl* c = consultas();
    c->LiberaGrade(DBGrid14);
    DBGrid14->setDataSource(c->SysAbreGenTabela(tabela));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid14, 250);
    c->LiberaGrade(DBGrid15);
    DBGrid15->setDataSource(c->SysAbreProcTabela(tabela));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid15, 250);
}

void TFrAjustaDbApl::LiberaGrades2() {
    consulta::QueryPool::LiberaGrade(DBGrid14);
    consulta::QueryPool::LiberaGrade(DBGrid15);
}

void TFrAjustaDbApl::keyPressEvent(QKeyEvent* event) {
    // Esc on the REUNE_NCM page goes back to the main page, asking first
    // for a text typed and not saved, as its "Retorna" does.
    if (event->key() == Qt::Key_Escape && PageControl1->ActivePage() == TabReuneNcm) {
        if (registros::PaginasPodemSair(TabReuneNcm)) BitBtn18Click();
        return;
    }
    TFrAjustaDb::keyPressEvent(event);
}

void TFrAjustaDbApl::ButtonReuneNcmClick() {
    Memo3->clear();
    registros::MarcaPreenchido(Memo3);
    PageControl1->setActivePage(TabReuneNcm);
}

void TFrAjustaDbApl::BitBtn18Click() { PageControl1->setActivePage(TabPrincipal); }

void TFrAjustaDbApl::Button27Click() {
    QStringList l;
    try {
        TextoViewReuneNcm(l);
    } catch (...) {
        // The text is in the editor even when its file could not be written.
        PoeLinhas(Memo3, l);
        registros::MarcaPreenchido(Memo3);
        throw;
    }
    PoeLinhas(Memo3, l);
    // The text the program writes is no typing to ask for.
    registros::MarcaPreenchido(Memo3);
}

void TFrAjustaDbApl::Button28Click() {
    consultas()->EnviaComandoDb(LinhasDe(Memo3));
    // A text run on the database is done with.
    registros::MarcaPreenchido(Memo3);
}

void TFrAjustaDbApl::Button29Click() {
    const QString arquivo = ui::dialogs().OpenFile(QStringLiteral("Abrir"), QString(), kFiltroTexto);
    if (arquivo.isEmpty()) return;
    PoeLinhas(Memo3, LeArquivoTexto(arquivo));
    registros::MarcaPreenchido(Memo3);
}

void TFrAjustaDbApl::Button30Click() {
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Salvar"), QString(), QString(), kFiltroTexto);
    if (arquivo.isEmpty()) return;
    GravaArquivoTexto(LinhasDe(Memo3), arquivo);
    registros::MarcaPreenchido(Memo3);
}

// ------------------------------------------------------------- audit window

TFrAjustaDbEmp::TFrAjustaDbEmp(QWidget* parent) : TFrAjustaDbBrevanton(false, parent) {
    setObjectName(QStringLiteral("FrAjustaDbEmp"));
    setWindowTitle(QStringLiteral("Gerencia Banco de Dados da Empresa"));
    LabelTitulo->setText(QStringLiteral("Gerencia Banco de Dados da Empresa"));
    LabelBanco = new RotuloCaminho(PaginaPrincipal);
    LabelBanco->setObjectName(QStringLiteral("LabelBanco"));
    static_cast<QVBoxLayout*>(PaginaPrincipal->layout())->insertWidget(1, LabelBanco);
}

TFrAjustaDbEmp::~TFrAjustaDbEmp() {
    if (FrAjustaDbEmp == this) FrAjustaDbEmp = nullptr;
}

void TFrAjustaDbEmp::AtribuiModulo(Tdmdbemp* modulo) { modulo_ = modulo; }

void TFrAjustaDbEmp::ButtonMontaSqlClick() {
    Tdmdbemp* m = modulo();
    ExecutaMontaSql(m->PastaBancoDeDados(), m->NomeArquivoBancoDeDados(), m->Servidor(), m->Usuario(), m->Senha(),
                    servico.TextoServico());
}

Tdmdbemp* TFrAjustaDbEmp::modulo() const {
    Tdmdbemp* m = modulo_ ? modulo_ : dmdbemp;
    if (!m) throw Rotinasgerais::Erro(QStringLiteral("nenhuma auditoria aberta"));
    return m;
}

fb::Database& TFrAjustaDbEmp::Db() { return modulo()->db; }
fb::Transaction& TFrAjustaDbEmp::Tr() { return modulo()->tr; }

fb::Database* TFrAjustaDbEmp::BancoAuditoria() {
    Tdmdbemp* m = modulo_ ? modulo_ : dmdbemp;
    return m && m->db.Connected() ? &m->db : nullptr;
}

bool TFrAjustaDbEmp::BancoDisponivel() {
    // Only an open audit: never whatever database the module last named.
    Tdmdbemp* m = modulo_ ? modulo_ : dmdbemp;
    if (m && m->db.Connected()) return true;
    ui::dialogs().Message(
        QStringLiteral("nenhuma auditoria aberta: abra a auditoria antes de gerenciar o banco de dados da empresa"));
    return false;
}

void TFrAjustaDbEmp::ListaTabelasDb(QStringList& lista) { modulo()->ListaTabelas(lista); }
void TFrAjustaDbEmp::ConfirmaTransacao() { modulo()->ConfirmaTransacao(); }

qint64 TFrAjustaDbEmp::MaxCodigo(const QString& tabela) {
    fb::Query& q = qr();
    q.Close();
    q.setSql(QStringLiteral("SELECT MAX(CODIGO) FROM ") + tabela);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInt64();
}

void TFrAjustaDbEmp::PreparaEntrada() {
    LabelBanco->setText(text::TextoParaJanela(modulo()->NomeCompletoBancoDeDados()));
}
