#include "tools/structure/workbench/TFrSelInterbase.h"

#include "common/Rotinasgerais.h"
#include "fb/Catalog.h"
#include "tools/structure/metadata/Tdmdb.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/shell/IniArquivos.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "tools/structure/shell/ControlesPranchelo.h"
#include "text/ItensNaJanela.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace pranchelo {

TFrSelInterbase* FrSelInterbase = nullptr;
TFrDlgInterbase* FrDlgInterbase = nullptr;
TFrSelMysql* FrSelMysql = nullptr;
TFrMysql* FrMysql = nullptr;

namespace {

// The program's settings object, or the file itself before the main window
// made it.
ini::IniFile& Configuracao(std::unique_ptr<ini::IniFile>& proprio) {
    if (IniArquivos) return *IniArquivos;
    proprio = std::make_unique<ini::IniFile>(CaminhoArquivosCfg());
    return *proprio;
}

const QString& FiltroGdb() {
    static const QString f = QStringLiteral("Bancos de Dados Interbase (*.gdb);;Todos os arquivos (*.*)");
    return f;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, const QString& texto = {}) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}


// A password field: '*' for each character, started with the
// administrator password setting.
QLineEdit* CaixaSenha(QWidget* pai) {
    auto* e = Caixa(pai, "EdSenha", SenhaAdministrador());
    e->setEchoMode(QLineEdit::Password);
    return e;
}

void Rotulo(QFormLayout* f, const QString& texto, QWidget* campo) {
    auto* l = new QLabel(texto);
    l->setBuddy(campo);
    f->addRow(l, campo);
}


}  // namespace

// ------------------------------------------------------------ settings lists

void LeIniLista(ini::IniFile& ini, const QString& secao, QStringList& lista) {
    lista.clear();
    for (const QString& chave : ini.ReadSection(secao)) {
        const QString v = ini.ReadString(secao, chave, QString());
        if (!v.isEmpty()) lista << v;
    }
}

void GravaIniLista(ini::IniFile& ini, const QString& secao, const QStringList& lista) {
    if (ini.SectionExists(secao)) ini.EraseSection(secao);
    for (int i = 0; i < lista.size() && i <= 100; ++i)
        ini.WriteString(secao, secao + QLatin1Char('_') + Rotinasgerais::IntComZeros(i, 2), lista[i]);
}

// ------------------------------------------------------------ TFrSelInterbase

TFrSelInterbase::TFrSelInterbase(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrSelInterbase"));
    setWindowTitle(QStringLiteral("Abrir Banco de Dados Firebird"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet1, QStringLiteral("     Geral      "));
    PageControl1->addPage(TabSheet2, QStringLiteral("  Adicional  "));
    layout->addWidget(PageControl1);

    auto* geral = new QVBoxLayout(TabSheet1);
    auto* servidor = new QGroupBox(QStringLiteral(" Servidor "), TabSheet1);
    auto* fs = new QFormLayout(servidor);
    ComboBox1 = new QComboBox(servidor);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("local"), QStringLiteral("remoto")});
    ComboBox1->setCurrentIndex(0);
    Rotulo(fs, QStringLiteral("Tipo"), ComboBox1);
    ComboBox2 = new QComboBox(servidor);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    Rotulo(fs, QStringLiteral("Localização"), ComboBox2);
    geral->addWidget(servidor);

    auto* banco = new QGroupBox(QStringLiteral(" Banco de Dados "), TabSheet1);
    auto* fb_ = new QFormLayout(banco);
    EdUsuario = Caixa(banco, "EdUsuario", QStringLiteral("SYSDBA"));
    Rotulo(fb_, QStringLiteral("Usuário"), EdUsuario);
    EdSenha = CaixaSenha(banco);
    Rotulo(fb_, QStringLiteral("Senha"), EdSenha);
    Edit3 = Caixa(banco, "Edit3");
    auto* linha = new QHBoxLayout;
    linha->addWidget(Edit3, 1);
    BitBtn2 = Botao(banco, "BitBtn2", QStringLiteral("<<--"));
    linha->addWidget(BitBtn2);
    auto* rotuloArquivo = new QLabel(QStringLiteral("Arquivo"));
    rotuloArquivo->setBuddy(Edit3);
    fb_->addRow(rotuloArquivo, linha);
    ComboBox3 = new QComboBox(banco);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    Button1 = Botao(banco, "Button1", QStringLiteral("Limpa Combo"));
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(ComboBox3, 1);
    linha2->addWidget(Button1);
    auto* rotuloLista = new QLabel(QStringLiteral("Arquivos usados"));
    rotuloLista->setBuddy(ComboBox3);
    fb_->addRow(rotuloLista, linha2);
    geral->addWidget(banco);

    auto* barra = new QHBoxLayout;
    BbAbre = Botao(TabSheet1, "BbAbre", QStringLiteral("&Abrir"));
    BbAbre->setDefault(true);
    BbCancela = Botao(TabSheet1, "BbCancela", QStringLiteral("Cancela"));
    barra->addStretch();
    barra->addWidget(BbAbre);
    barra->addWidget(BbCancela);
    geral->addLayout(barra);
    geral->addStretch();

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BbAbre, &QPushButton::clicked, this, [this] { BbAbreClick(); });
    connect(BbCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { ComboBox3Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    MostraModal = [this] { return exec(); };
}

QString TFrSelInterbase::NomeBancoDeDados() const { return Edit3->text(); }
QString TFrSelInterbase::Servidor() const { return ComboBox2->currentText(); }
QString TFrSelInterbase::Usuario() const { return EdUsuario->text(); }
QString TFrSelInterbase::Senha() const { return EdSenha->text(); }

QString TFrSelInterbase::CaminhoCompleto() const {
    return Servidor().isEmpty() ? NomeBancoDeDados() : Servidor() + QLatin1Char(':') + NomeBancoDeDados();
}

bool TFrSelInterbase::Execute() {
    std::unique_ptr<ini::IniFile> proprio;
    ini::IniFile& ini = Configuracao(proprio);
    QStringList lista;
    LeIniLista(ini, QStringLiteral("NOMES_DBS"), lista);
    ComboBox3->clear();
    ComboBox3->addItems(text::ItensParaJanela(lista));
    ComboBox3->setCurrentIndex(-1);
    // With no file kept, the chooser starts in the program folder.
    Edit3->setText(ini.ReadString(QStringLiteral("ARQUIVOS"), QStringLiteral("INTERBASE"),
                                  Rotinasgerais::DiretorioAplicacao() + QLatin1Char('/')));
    PageControl1->setActivePage(TabSheet1);
    const bool ok = MostraModal() == QDialog::Accepted;
    if (ok) {
        ini.WriteString(QStringLiteral("ARQUIVOS"), QStringLiteral("INTERBASE"), Edit3->text());
        // The catalogue pages read the same database as the workbench: on
        // a server, the server's file, not a file of this machine.
        if (dmdb) dmdb->CaminhoDb = CaminhoCompleto();
    }
    QStringList itens;
    for (int i = 0; i < ComboBox3->count(); ++i) itens << ComboBox3->itemText(i);
    GravaIniLista(ini, QStringLiteral("NOMES_DBS"), itens);
    return ok;
}

void TFrSelInterbase::BitBtn2Click() {
    const QString pasta = Edit3->text().isEmpty() ? QString() : DiretorioCaminho(Edit3->text());
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("Abrir"), pasta, FiltroGdb());
    if (escolhido.isEmpty()) return;
    if (Rotinasgerais::ExisteArquivo(escolhido)) {
        Edit3->setText(escolhido);
        ComboBox3->addItem(text::TextoParaJanela(escolhido));
    } else {
        ui::dialogs().Message(QStringLiteral("arquivo ") + escolhido + QStringLiteral(" não existe"));
    }
}

void TFrSelInterbase::BbAbreClick() {
    if (Edit3->text().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("nome do banco de dados não pode estar vazio."));
        return;
    }
    if (ComboBox1->currentText() == QLatin1String("remoto") && ComboBox2->currentText().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("defina o nome o ip do computador onde está o banco de dados"));
        return;
    }
    accept();
}

void TFrSelInterbase::ComboBox3Change() {
    if (ComboBox3->currentIndex() >= 0) Edit3->setText(ComboBox3->currentText());
}

void TFrSelInterbase::Button1Click() {
    if (Rotinasgerais::Pergunta(QStringLiteral("limpa combobox ao lado"))) ComboBox3->clear();
}

// ------------------------------------------------------------ TFrDlgInterbase

TFrDlgInterbase::TFrDlgInterbase(QWidget* parent) : QDialog(parent), tr(db.DefaultTransaction()) {
    setObjectName(QStringLiteral("FrDlgInterbase"));
    setWindowTitle(QStringLiteral("Tabelas de um Banco de Dados Firebird"));
    setWindowState(Qt::WindowMaximized);
    tb = std::make_unique<fb::Table>(db, &tr);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet1, QStringLiteral("TabSheet1"));
    PageControl1->addPage(TabSheet2, QStringLiteral("TabSheet2"));
    layout->addWidget(PageControl1);

    auto* p1 = new QVBoxLayout(TabSheet1);
    auto* grupo = new QGroupBox(TabSheet1);
    auto* f = new QFormLayout(grupo);
    Edit1 = Caixa(grupo, "Edit1");
    BitBtn3 = Botao(grupo, "BitBtn3", QStringLiteral("..."));
    auto* linha = new QHBoxLayout;
    linha->addWidget(Edit1, 1);
    linha->addWidget(BitBtn3);
    auto* rotulo = new QLabel(QStringLiteral("Banco de Dados"));
    rotulo->setBuddy(Edit1);
    f->addRow(rotulo, linha);
    EdUsuario = Caixa(grupo, "EdUsuario", QStringLiteral("SYSDBA"));
    Rotulo(f, QStringLiteral("Usuário"), EdUsuario);
    EdSenha = CaixaSenha(grupo);
    Rotulo(f, QStringLiteral("Senha"), EdSenha);
    p1->addWidget(grupo);
    auto* barra = new QHBoxLayout;
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("Abrir Banco de Dados"));
    BitBtn1->setDefault(true);
    BitBtn2 = Botao(TabSheet1, "BitBtn2", QStringLiteral("Cancela"));
    barra->addStretch();
    barra->addWidget(BitBtn1);
    barra->addWidget(BitBtn2);
    p1->addLayout(barra);
    p1->addStretch();

    auto* p2 = new QVBoxLayout(TabSheet2);
    BitBtn4 = Botao(TabSheet2, "BitBtn4", QStringLiteral("Confirma&r"));
    p2->addWidget(BitBtn4);
    auto* listas = new QHBoxLayout;
    ListBox1 = new QListWidget(TabSheet2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox2 = new QListWidget(TabSheet2);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    listas->addWidget(ListBox1);
    listas->addWidget(ListBox2);
    p2->addLayout(listas);

    BitBtn5 = Botao(this, "BitBtn5", QStringLiteral("&Cancelar"));
    layout->addWidget(BitBtn5, 0, Qt::AlignRight);

    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, &QDialog::reject);
    MostraModal = [this] { return exec(); };
}

TFrDlgInterbase::~TFrDlgInterbase() {
    tb.reset();
    if (db.Connected()) {
        try {
            db.Close();
        } catch (...) {
        }
    }
}

bool TFrDlgInterbase::Execute(const QString& arquivo, const QString&) {
    if (!arquivo.isEmpty()) Edit1->setText(arquivo);
    PageControl1->setActivePage(TabSheet1);
    if (MostraModal() != QDialog::Accepted) return false;
    tabelas_.clear();
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected()) tabelas_ << ListBox1->item(i)->text();
    return true;
}

void TFrDlgInterbase::BitBtn3Click() {
    if (pastaAbre_.isEmpty()) pastaAbre_ = Rotinasgerais::DiretorioAplicacao();
    const QString escolhido = ui::dialogs().OpenFile(QStringLiteral("Abrir Banco de Dados Interbase"), pastaAbre_,
                                                     QStringLiteral("Bancos de Dados Interbase (*.gdb)"));
    if (!escolhido.isEmpty()) Edit1->setText(escolhido);
}

void TFrDlgInterbase::BitBtn1Click() {
    tb->Close();
    if (db.Connected()) db.Close();
    fb::ConnectParams p = db.params();
    p.databaseName = Edit1->text();
    p.user = EdUsuario->text();
    p.password = EdSenha->text();
    p.dialect = 3;
    db.setParams(p);
    db.Open();
    try {
        const QStringList nomes = fb::catalog::TableNames(db);
        ListBox1->clear();
        ListBox1->addItems(text::ItensParaJanela(nomes));
    } catch (...) {
        db.Close();
        throw;
    }
    PageControl1->setActivePage(TabSheet2);
}

void TFrDlgInterbase::BitBtn4Click() {
    ListBox2->clear();
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected()) ListBox2->addItem(text::TextoParaJanela(ListBox1->item(i)->text()));
    accept();
}

fb::Table& TFrDlgInterbase::NomeTabela(int i) {
    if (!db.Connected())
        throw Rotinasgerais::Erro(QStringLiteral("FrDlgInterbase: banco de dados interbase desconectado"));
    if (i < 0 || i >= tabelas_.size())
        throw Rotinasgerais::Erro(QStringLiteral("FrDlgInterbase: indicador da tabela fora dos limites"));
    tb->Close();
    tb->setTableName(tabelas_[i]);
    tb->Open();
    return *tb;
}

// ------------------------------------------------------------ TFrSelMysql

QString TFrSelMysql::NomeConexao() { return QStringLiteral("MySQLConnection"); }

TFrSelMysql::TFrSelMysql(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrSelMysql"));
    setWindowTitle(QStringLiteral("Conexão MySQL"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new ui::PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addPage(TabSheet1, QStringLiteral("     Geral      "));
    PageControl1->addPage(TabSheet2, QStringLiteral("  Adicional  "));
    layout->addWidget(PageControl1);

    auto* p1 = new QVBoxLayout(TabSheet1);
    auto* servidor = new QGroupBox(QStringLiteral(" Servidor "), TabSheet1);
    auto* f = new QFormLayout(servidor);
    ComboBox1 = new QComboBox(servidor);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("local"), QStringLiteral("remoto")});
    Rotulo(f, QStringLiteral("Tipo"), ComboBox1);
    ComboBox2 = new QComboBox(servidor);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->addItem(QStringLiteral("LOCALHOST"));
    Rotulo(f, QStringLiteral("Localização"), ComboBox2);
    EdUsuario = Caixa(servidor, "EdUsuario", QStringLiteral("SYSDBA"));
    Rotulo(f, QStringLiteral("Usuário"), EdUsuario);
    EdSenha = CaixaSenha(servidor);
    Rotulo(f, QStringLiteral("Senha"), EdSenha);
    p1->addWidget(servidor);
    auto* barra = new QHBoxLayout;
    BbAbre = Botao(TabSheet1, "BbAbre", QStringLiteral("Conecta&r"));
    BbAbre->setDefault(true);
    BitBtn1 = Botao(TabSheet1, "BitBtn1", QStringLiteral("&Desistir"));
    barra->addStretch();
    barra->addWidget(BbAbre);
    barra->addWidget(BitBtn1);
    p1->addLayout(barra);
    p1->addStretch();

    auto* p2 = new QVBoxLayout(TabSheet2);
    auto* bancos = new QGroupBox(QStringLiteral(" Bancos de Dados "), TabSheet2);
    auto* pb = new QVBoxLayout(bancos);
    auto* dica = new QLabel(QStringLiteral("Dê um duplo clique sobre o banco de dados abaixo para abrí-lo"), bancos);
    ListBox1 = new QListWidget(bancos);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    dica->setBuddy(ListBox1);
    pb->addWidget(dica);
    pb->addWidget(ListBox1);
    p2->addWidget(bancos);

    connect(BbAbre, &QPushButton::clicked, this, [this] { BbAbreClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    MostraModal = [this] { return exec(); };
}

TFrSelMysql::~TFrSelMysql() {
    if (QSqlDatabase::contains(NomeConexao())) {
        {
            QSqlDatabase c = QSqlDatabase::database(NomeConexao(), false);
            c.close();
        }
        QSqlDatabase::removeDatabase(NomeConexao());
    }
}

bool TFrSelMysql::Execute() {
    PageControl1->setActivePage(TabSheet1);
    return MostraModal() == QDialog::Accepted;
}

QStringList ListaBancosMysql(QSqlDatabase& conexao, const QString& host) {
    QStringList bancos;
    QSqlQuery q(conexao);
    // A listing the server refuses is told with the driver's words, not
    // shown as a server without databases.
    if (!q.exec(QStringLiteral("SHOW DATABASES"))) {
        QString motivo = q.lastError().text().trimmed();
        if (motivo.isEmpty())
            motivo = conexao.isOpen() ? QStringLiteral("o driver não deu o motivo") : QStringLiteral("conexão não aberta");
        throw Rotinasgerais::Erro(QStringLiteral("falha ao listar os bancos de dados do MySQL em ") + host +
                                  QStringLiteral(": ") + motivo);
    }
    while (q.next()) bancos << q.value(0).toString();
    return bancos;
}

void TFrSelMysql::BbAbreClick() {
    const bool remoto = ComboBox1->currentText() == QLatin1String("remoto");
    if (remoto && ComboBox2->currentText().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("defina o nome o ip do computador onde está o banco de dados"));
        return;
    }
    const QString host = remoto ? ComboBox2->currentText() : QStringLiteral("LocalHost");
    // No database is named: a server without the one named would refuse
    // every connection, and the list below is what the user chooses from.
    Parametros = QStringList{QStringLiteral("DriverName=MySQL"), QStringLiteral("HostName=") + host,
                             QStringLiteral("User_Name=") + EdUsuario->text(),
                             QStringLiteral("Password=") + EdSenha->text(), QStringLiteral("BlobSize=-1"),
                             QStringLiteral("ErrorResourceFile="), QStringLiteral("LocaleCode=0000")};
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
        throw Rotinasgerais::Erro(QStringLiteral("driver MySQL não disponível"));
    QSqlDatabase c = QSqlDatabase::contains(NomeConexao())
                         ? QSqlDatabase::database(NomeConexao(), false)
                         : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), NomeConexao());
    c.close();
    // "LocalHost" is the loopback over TCP, as a port can be given with it.
    QString nomeHost = host;
    int porta = -1;
    const int dois = host.lastIndexOf(QLatin1Char(':'));
    if (dois > 0) {
        bool ok = false;
        const int p = host.mid(dois + 1).toInt(&ok);
        if (ok) {
            nomeHost = host.left(dois);
            porta = p;
        }
    }
    c.setHostName(nomeHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ? QStringLiteral("127.0.0.1")
                                                                                          : nomeHost);
    if (porta > 0) c.setPort(porta);
    c.setUserName(EdUsuario->text());
    c.setPassword(EdSenha->text());
    c.setDatabaseName(QString());
    c.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
    if (!c.open()) {
        const QString erro = c.lastError().text();
        throw Rotinasgerais::Erro(QStringLiteral("falha ao conectar ao MySQL em ") + host + QStringLiteral(": ") + erro);
    }
    const QStringList bancos = ListaBancosMysql(c, host);
    ListBox1->clear();
    ListBox1->addItems(text::ItensParaJanela(bancos));
    PageControl1->setActivePage(TabSheet2);
}

void TFrSelMysql::ListBox1DblClick() {
    QListWidgetItem* it = ListBox1->currentItem();
    if (!it || !it->isSelected()) return;
    BancoEscolhido = it->text();
    accept();
}

// ------------------------------------------------------------ TFrMysql

TFrMysql::TFrMysql(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrMysql"));
    setWindowTitle(QStringLiteral("Banco de Dados MySQL"));
    // The way back, as the other windows have it.
    auto* l = new QVBoxLayout(this);
    l->addStretch(1);
    auto* retornar = new QPushButton(QStringLiteral("&Retornar"), this);
    retornar->setObjectName(QStringLiteral("BitBtnRetornar"));
    retornar->setAutoDefault(false);
    l->addWidget(retornar, 0, Qt::AlignLeft);
    connect(retornar, &QPushButton::clicked, this, &QDialog::reject);
    MostraModal = [this] { return exec(); };
}

void TFrMysql::Execute() { MostraModal(); }

}  // namespace pranchelo
