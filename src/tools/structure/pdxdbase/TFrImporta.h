#pragma once

// The table copy window: copies the records of one desktop table into
// another along field pairs the user builds (one origin field may feed
// several destination fields, a destination field stands in one pair), and
// writes the C++ text of the same copy loop. TFrVerTabelas shows both
// tables. Both windows are made once and reused; each Execute of the copy
// window builds its two tables afresh and frees them when it returns.

#include "desktop/Table.h"
#include "ui/DataSource.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace ui {
class DBGrid;
}

namespace pranchelo {

class CopiaRegistros;

class TFrVerTabelas : public QDialog {
    Q_OBJECT
public:
    explicit TFrVerTabelas(QWidget* parent = nullptr);
    // Binds the origin to "Tabela Origem" and the destination to "Tabela
    // Destino", labels each page with its table's database and table name,
    // and runs modally; the page last shown stays current.
    int Execute(desktop::Table* origem, desktop::Table* destino);
    std::function<int()> MostraModal;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TsDestino = nullptr;
    QWidget* TsOrigem = nullptr;
    QLabel* LabelDestino = nullptr;
    QLabel* LabelOrigem = nullptr;
    ui::DBGrid* DBGridDestino = nullptr;
    ui::DBGrid* DBGridOrigem = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Retorna&r"
    ui::DataSource DataSourceDestino;
    ui::DataSource DataSourceOrigem;
};

class TFrImporta : public QDialog {
    Q_OBJECT
public:
    explicit TFrImporta(QWidget* parent = nullptr);
    ~TFrImporta() override;

    // Builds both tables, opens each whose file is given, fills the lists and
    // runs the window on its copy page; the tables are freed on return. A
    // table that cannot be opened raises the layer's error before the window
    // shows.
    void Execute(const QString& arquivoOrigem, const QString& nomeOrigem, const QString& arquivoDestino,
                 const QString& nomeDestino);
    std::function<int()> MostraModal;

    void PreencheListas();
    void PreencheCamposOrigem();
    void PreencheCamposDestino();
    void AssociaCampos();
    bool PodeCopiar();
    void CriaTextoCopia(QStringList& linhas) const;

    void BtAbreOrigemClick();
    void BbJoinClick() { AssociaCampos(); }
    void BbExcluiSelecionadoClick();
    void BtCopiaClick();
    void BtAdicionaClick();
    void BtRecomecaClick() { PreencheListas(); }
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void Button1Click();

    std::unique_ptr<desktop::Table> TabelaOrigem;
    std::unique_ptr<desktop::Table> TabelaDestino;
    QString NomeComponenteOrigem;
    QString NomeComponenteDestino;
    // Sees each record-copy run before it starts (tests set its hooks).
    std::function<void(CopiaRegistros&)> AoIniciarCopia;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TsCopia = nullptr;
    QWidget* TsTexto = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Retorna&r"
    QLabel* LabelDestino = nullptr;  // "Para: " ...
    QLabel* LabelOrigem = nullptr;   // "  de: " ...
    QListWidget* LbOrigem = nullptr;
    QListWidget* LbDestino = nullptr;
    QPushButton* BbJoin = nullptr;
    QPushButton* BtAbreOrigem = nullptr;
    QPushButton* BtCopia = nullptr;
    QPushButton* BtAdiciona = nullptr;
    QPushButton* BtRecomeca = nullptr;
    QPushButton* BitBtn3 = nullptr;  // "Cria Texto"
    QPushButton* BitBtn2 = nullptr;  // "Ver Tabelas"
    QPushButton* BtCancelaCopia = nullptr;
    QListWidget* LbCampoOrigem = nullptr;
    QPushButton* BbExcluiSelecionado = nullptr;
    QListWidget* LbCampoDestino = nullptr;
    QLabel* LabelOperacao = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BitBtn4 = nullptr;  // text page "Retorna&r"
    QLineEdit* EdNovoOrigem = nullptr;
    QLineEdit* EdNovoDestino = nullptr;
    QPushButton* Button1 = nullptr;  // "Refaz Texto"
    QPlainTextEdit* Memo1 = nullptr;

private:
    void Copia(bool adiciona);
};

extern TFrImporta* FrImporta;
extern TFrVerTabelas* FrVerTabelas;

}  // namespace pranchelo
