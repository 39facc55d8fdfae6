#pragma once

// A project of the project register made from desktop table files: one
// project row, one database row, and for each file a table row with one row
// per field and one per named index. Every input is checked before a row is
// written; a file that cannot be read is named and passed over; a file whose
// rows cannot all be written leaves none of them behind and is named too.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace desktop {
class Table;
}

namespace pranchelo {

// The values of the window's name-value editor.
struct BancoDoProjeto {
    QString nome, tipo, alias, diretorio, diretorioRaiz;
};

struct ExportacaoProjeto {
    // The refusal of the inputs (nothing written), empty when they passed.
    QString recusa;
    int codigoProjeto = 0;
    int codigoBanco = 0;
    QStringList exportadas;  // file entries written whole
    QStringList falhas;      // "<entry>: <why>", in list order
    QStringList avisos;      // "<entry>: <index files not read>", of entries written
};

// True when the table has a key and the name is one of the fields of the
// index it comes from (Table::KeyIndexNo), compared case-sensitively.
bool CampoEhChavePrimaria(const QString& nome, const desktop::Table& tabela);

// Writes the project into the register's tables (through the alias
// Pranchelo), moving the bar when there is one.
ExportacaoProjeto ExportaProjeto(const QString& nomeProjeto, const BancoDoProjeto& banco, const QStringList& arquivos,
                                 QProgressBar* barra = nullptr);

class TFrExportaProjeto : public QDialog {
    Q_OBJECT
public:
    explicit TFrExportaProjeto(QWidget* parent = nullptr);

    // Replaces the file list with the files and shows the window modally.
    int Execute(const QStringList& arquivos);
    // How Execute shows the window (a test may put another showing here).
    std::function<int()> MostraModal;
    // The file list alone (what Execute does before showing).
    void DefineArquivos(const QStringList& arquivos);
    void BitBtn1Click();
    // "&Exportar": the export, then its closing message; the window stays.
    void BitBtn2Click();
    // The value of a key of the name-value editor.
    QString Valor(const QString& chave) const;
    void DefineValor(const QString& chave, const QString& valor);

    QListWidget* LBoxTabelas = nullptr;
    QLineEdit* Edit1 = nullptr;
    QTableWidget* Vdados = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

// Made once at start-up and reused.
extern TFrExportaProjeto* FrExportaProjeto;

}  // namespace pranchelo
