#pragma once

// The windows through which the structure tool reaches a database before it
// works on it: the choice of a Firebird file, server and login for the
// workbench (TFrSelInterbase), a dialog that opens a Firebird database on its
// own connection and hands out the tables picked there (TFrDlgInterbase), the
// MySQL connection dialog (TFrSelMysql) and the empty window shown after it
// (TFrMysql). Each is made once at start-up and shown modally.

#include "fb/Database.h"
#include "fb/Table.h"
#include "ini/IniFile.h"

#include <QDialog>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSqlDatabase;

namespace ui {
class PageControl;
}

namespace pranchelo {

// The non-empty values of a section's keys, in the order the file holds them.
void LeIniLista(ini::IniFile& ini, const QString& secao, QStringList& lista);
// Erases the section, then writes the list's items as <secao>_00, _01, ...
// up to _100 (at most 101 items; the rest is dropped).
void GravaIniLista(ini::IniFile& ini, const QString& secao, const QStringList& lista);

class TFrSelInterbase : public QDialog {
    Q_OBJECT
public:
    explicit TFrSelInterbase(QWidget* parent = nullptr);

    // The remembered files and the last file are read, the window shown; on
    // "&Abrir" the file is remembered and the workbench's catalogue
    // connection (dmdb) gets the database: server and file, or the file
    // alone without a server. The list is saved whichever way it closed.
    bool Execute();
    std::function<int()> MostraModal;

    QString NomeBancoDeDados() const;  // Edit3
    QString Arquivo() const { return NomeBancoDeDados(); }
    QString Servidor() const;          // ComboBox2
    QString Host() const { return Servidor(); }
    QString Usuario() const;
    QString Senha() const;
    // The database name the workbench connects to: server + ":" + file, or
    // the file alone.
    QString CaminhoCompleto() const;

    void BitBtn2Click();  // "<<--"
    void BbAbreClick();   // "&Abrir"
    void ComboBox3Change();
    void Button1Click();  // "Limpa Combo"

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // "Tipo"
    QComboBox* ComboBox2 = nullptr;  // "Localização"
    QLineEdit* EdUsuario = nullptr;
    QLineEdit* EdSenha = nullptr;
    QLineEdit* Edit3 = nullptr;      // "Arquivo"
    QPushButton* BitBtn2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BbAbre = nullptr;
    QPushButton* BbCancela = nullptr;

private:
    QString filtroAbre_;
};

// No Q_OBJECT: its transaction is named tr, which the macro would declare.
class TFrDlgInterbase : public QDialog {
public:
    explicit TFrDlgInterbase(QWidget* parent = nullptr);
    ~TFrDlgInterbase() override;

    // arquivo pre-fills the database file when not empty; the second text is
    // not read. True when the user confirmed a table choice.
    bool Execute(const QString& arquivo, const QString& naoUsado);
    std::function<int()> MostraModal;

    // The tables chosen in the last confirmed run, in list order.
    const QStringList& Tabelas() const { return tabelas_; }
    // The dialog's table component opened on the chosen table at that
    // position; the same component every call, the table before closed.
    fb::Table& NomeTabela(int i);
    fb::Table& Tabela(int i) { return NomeTabela(i); }

    void BitBtn3Click();  // "..."
    void BitBtn1Click();  // "Abrir Banco de Dados"
    void BitBtn4Click();  // "Confirma&r"

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLineEdit* EdUsuario = nullptr;
    QLineEdit* EdSenha = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QPushButton* BitBtn5 = nullptr;

    fb::Database db;
    fb::Transaction& tr;
    std::unique_ptr<fb::Table> tb;

private:
    QStringList tabelas_;
    QString pastaAbre_;
};

// The databases a MySQL server lists on the open connection; raises Erro
// with the driver's message when the listing fails.
QStringList ListaBancosMysql(QSqlDatabase& conexao, const QString& host);

class TFrSelMysql : public QDialog {
    Q_OBJECT
public:
    explicit TFrSelMysql(QWidget* parent = nullptr);
    ~TFrSelMysql() override;

    bool Execute();
    std::function<int()> MostraModal;

    // Connects to the server without naming a database and offers the
    // server's databases on the page "  Adicional  ".
    void BbAbreClick();
    // Keeps the chosen database's name and closes with OK.
    void ListBox1DblClick();

    // The parameters of the last connection attempt, in order.
    QStringList Parametros;
    QString BancoEscolhido;
    // The Qt connection's name (its driver is QMYSQL).
    static QString NomeConexao();

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* EdUsuario = nullptr;
    QLineEdit* EdSenha = nullptr;
    QPushButton* BbAbre = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QListWidget* ListBox1 = nullptr;
};

class TFrMysql : public QDialog {
    Q_OBJECT
public:
    explicit TFrMysql(QWidget* parent = nullptr);
    void Execute();
    std::function<int()> MostraModal;
};

extern TFrSelInterbase* FrSelInterbase;
extern TFrDlgInterbase* FrDlgInterbase;
extern TFrSelMysql* FrSelMysql;
extern TFrMysql* FrMysql;

}  // namespace pranchelo
