#pragma once

// The control window's pages of the stored XML files: the list of the
// stored notes with the text of the current one and the download of the
// listed notes into one folder, and the month list of the notes received or
// issued with its download into a folder tree by CNPJ, year, month and
// direction. Each written file is "BX" + its number in five digits + "_" +
// the key + ".xml", holding the stored bytes followed by CR LF.

#include <QObject>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class DBGrid;
}

namespace miraduto {

class DBMemo;
class TFrMiraduto;

// "ARQUIVOS XML IMPORTADOS" (TabSheet6).
class PaginaXmlsRegistrados : public QObject {
public:
    PaginaXmlsRegistrados(TFrMiraduto& janela, QWidget* pagina);

    void AbreXmlsRegistrados(const QString& fragmento);
    void Button15Click();  // "Baixar"
    void BitBtn7Click();   // "&Retornar"
    void DBGrid3DblClick();
    QPushButton* Retorno() const { return BitBtn7; }
    // The folder of the last download and the number of files written.
    QString PastaBaixada;
    int ArquivosBaixados = 0;

    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    DBMemo* DBMemo1 = nullptr;
    QLabel* Label79 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* BitBtn7 = nullptr;

private:
    TFrMiraduto& w_;
    // The narrowing of the list shown, which the download writes again.
    QString cnpj_, ano_, fragmento_;
};

// "ARQUIVOS XML SELECIONADOS A SEREM BAIXADOS" (TabSheet10).
class PaginaBaixaXmlsMes : public QObject {
public:
    PaginaBaixaXmlsMes(TFrMiraduto& janela, QWidget* pagina);

    // The month list of the first page's month and direction.
    void ExibeXmlsMes();
    void BitBtn24Click();  // "BAIXAR"
    void BitBtn23Click();  // "&Retornar"
    void DBGrid14DblClick();
    QPushButton* Retorno() const { return BitBtn23; }
    QString PastaBaixada;
    int ArquivosBaixados = 0;

    ui::DBGrid* DBGrid14 = nullptr;
    QPushButton* BitBtn24 = nullptr;
    QPushButton* BitBtn23 = nullptr;

private:
    TFrMiraduto& w_;
};

}  // namespace miraduto
