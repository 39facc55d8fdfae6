#pragma once

// The Access tool: opens an Access database by a connection text, lists its
// tables, lets the user choose some (the project register's structure import
// reads them afterwards through Tabelas, Tabela and NomeTabela), shows a
// table's rows, structure and indexes, and writes INSERT texts through a
// field map and CREATE TABLE texts. The file is only read: its rows show
// read-only and nothing here writes to it. One window for the whole run,
// which keeps its connection, lists and texts from one opening to the next.

#include "access/Banco.h"
#include "common/CadastroPagina.h"
#include "access/TabelaAccess.h"
#include "ui/DataSource.h"
#include "ui/FileDialog.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace ui {
class DBGrid;
}

namespace pranchelo {

class TFrDlgMsaccess : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrDlgMsaccess(QWidget* parent = nullptr);
    ~TFrDlgMsaccess() override;

    // Shows the window modally on the database page; an empty name takes
    // the remembered file ([BANCODADOS] MSACCESS). True when the user
    // confirmed a table choice, which then replaces the chosen tables; the
    // file box is remembered in every case. The connection stays as it is.
    bool Execute(const QString& arquivo);
    // The tables chosen at the last confirmation, in list order.
    const QStringList& Tabelas() const { return escolhidas_; }
    // The open table reopened on the chosen table i, and its name. Raise
    // while the connection is closed or when i is out of the list.
    msaccess::Tabela* Tabela(int i);
    QString NomeTabela(int i) const;

    // The 18 connection parameters from the preset boxes, as name=value.
    QStringList ParametrosPreEstabelecidos() const;
    // Rebuilds the parameter list from the boxes.
    void PreparaListaParametros();
    // The parameter list's lines as they stand.
    QStringList LinhasParametros() const;
    // Lines joined by ';'.
    static QString TextoConexao(const QStringList& linhas);
    // A connection text with the database password's value masked.
    static QString TextoMascarado(const QString& texto);

    void IniciaGradeEstrutura();
    void MostraEstrutura();
    void IniciaListaIndices();
    void MostraIndices();

    // The three lists of the texts page and the map, as lines.
    QStringList CamposDisponiveis() const;
    QStringList CamposEscolhidos() const;
    QStringList LinhasMapa() const;
    QStringList LinhasInsert() const;
    QStringList LinhasCriaSql() const;
    bool ConexaoAberta() const { return db.Aberto(); }

    // The modal showing; a test puts its own in place.
    std::function<int()> MostraModal;

    // Handlers.
    void BitBtn3Click();
    void BitBtn6Click();
    void BbAbrirConfPadraoClick();
    void BbAbrirConfDefinClick();
    void BbConfirmarClick();
    void ListBox1DblClick();
    void BtExportaSqlClick();
    void Button2Click();
    void BitBtn16Click();
    void BitBtn18Click();
    void BitBtn17Click();
    void BitBtn21Click();
    void BitBtn20Click();
    void BitBtn1Click();
    void BitBtn10Click();
    void BitBtn22Click();
    void BitBtn23Click();
    void BitBtn24Click();

    msaccess::Banco db;
    msaccess::Tabela dataset;
    msaccess::Tabela tbexporta;
    ui::DataSource DataSource1{&dataset};
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

    QTabWidget* PageControl1 = nullptr;
    QWidget* TsBancoDados = nullptr;
    QWidget* TsTabelas = nullptr;
    QWidget* TsDetalhes = nullptr;
    QWidget* TsCriaSql = nullptr;
    QTabWidget* PageControl2 = nullptr;  // the two ways of opening
    QWidget* TsPreEstabelecida = nullptr;
    QWidget* TsDefinida = nullptr;
    QTabWidget* PageControl3 = nullptr;  // the details
    QWidget* TsDados = nullptr;
    QWidget* TsEstrutura = nullptr;
    QWidget* TsIndices = nullptr;
    QWidget* TsTextos = nullptr;
    QTabWidget* PageControl4 = nullptr;  // the text steps
    QWidget* TsEscolha = nullptr;
    QWidget* TsMapa = nullptr;
    QWidget* TsInsert = nullptr;

    QLineEdit* Edit1 = nullptr;
    QLineEdit* EdUsuario = nullptr;
    QLineEdit* EdSenha = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BbAbrirConfPadrao = nullptr;
    QPushButton* BbCancelaPadrao = nullptr;
    QTableWidget* AdoValores = nullptr;
    QPushButton* BbAbrirConfDefin = nullptr;
    QPushButton* BbCancelaDefin = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* BbConfirmar = nullptr;
    QPushButton* BtExportaSql = nullptr;
    QPushButton* BbCancelar = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QPushButton* Navegador[4] = {};
    QTableWidget* StringGrid1 = nullptr;
    QListWidget* LBoxIndices = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn16 = nullptr;
    QPushButton* BitBtn18 = nullptr;
    QPushButton* BitBtn17 = nullptr;
    QPushButton* BitBtn21 = nullptr;
    QPushButton* BitBtn20 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BtExportaSql2 = nullptr;
    QTableWidget* campos = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Citar nome do campo destino"
    QPushButton* BitBtn10 = nullptr;
    QPushButton* BitBtn23 = nullptr;
    QPushButton* BitBtn24 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn22 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Abre(const QString& texto);
    void FechaConexao();
    void AcrescentaMapa(const QString& origem, const QString& destino);
    bool confirmado_ = false;
    QStringList escolhidas_;
};

// The value of a field as a literal of an INSERT text: between single
// quotes, quotes inside doubled; numbers with a decimal point, dates
// yyyy-mm-dd and date-times yyyy-mm-dd hh:mm:ss; NULL as ''.
QString LiteralSql(const fb::Value& valor);
// The word of a client kind in a CREATE TABLE text.
QString PalavraTipoAccess(int tipo);

extern TFrDlgMsaccess* FrDlgMsaccess;

}  // namespace pranchelo
