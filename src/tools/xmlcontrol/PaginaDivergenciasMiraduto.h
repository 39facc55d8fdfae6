#pragma once

// The lists behind the work-performance comparison: on the detail page of a
// CNPJ, year and month the files emitted and received, the entries keys,
// the files without a key, the keys without a file and the spreadsheet keys
// without a file (with HTML exports); and the page "CONSULTAS DIVERSAS" of
// the keys without a file and the files without a key of the selection.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
namespace ui {
class DBGrid;
class PageControl;
}

namespace miraduto {

class DBMemo;
class TFrMiraduto;

// One list of the detail page: its grid, its count (a box or a label), its
// key filter and memo where it has them.
struct ListaDetalhe {
    ui::DBGrid* grade = nullptr;
    QLineEdit* quantidade = nullptr;
    QLabel* total = nullptr;
    QLineEdit* filtro = nullptr;
    DBMemo* memo = nullptr;
};

class DetalheDesempenho : public QObject {
public:
    // Builds the tabs into the detail page's layout; agora is the clock of
    // the exports' headings.
    DetalheDesempenho(QObject* dono, QWidget* pagina, QVBoxLayout* l, const std::function<QDateTime()>* agora);

    // Opens the seven lists of the CNPJ, year and month.
    void Abre(const QString& cnpj, const QString& ano, const QString& mes);
    // Releases the lists of the files emitted and received and the keys.
    void Libera();

    void AbreChavesSemXml(const QString& fragmento, const QString& ordem);
    void AbreXmlsSemChaves(const QString& fragmento);
    void AbreXmlsEmitidos(const QString& fragmento);
    void AbreXmlsDestinatario(const QString& fragmento);
    void AbreChavesSefaz(const QString& fragmento);
    void AbrePlanEntSemXml();
    void AbrePlanSaiSemXml();
    void Button18Click();  // "Exporta HTML" of the keys without a file
    void Button20Click();  // "Exporta HTML" of the files without a key
    void Button29Click();  // "Exporta HTML" of the entries spreadsheet keys
    void Button30Click();  // "Exporta HTML" of the exits spreadsheet keys

    ui::PageControl* PageControlTab4_2 = nullptr;
    ui::PageControl* PageControlTab4_2_1 = nullptr;
    ui::PageControl* PageControl2 = nullptr;
    ListaDetalhe Emitidas, Destinatario, Chaves, XmlsSemChaves, ChavesSemXml, PlanEnt, PlanSai;
    QCheckBox* CheckBox17 = nullptr;  // "Somente do mês"
    QCheckBox* CheckBox18 = nullptr;  // "Todos" of the entries spreadsheet
    QCheckBox* CheckBox19 = nullptr;  // "Todos" of the exits spreadsheet
    QPushButton* Button18 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button29 = nullptr;
    QPushButton* Button30 = nullptr;

private:
    void exporta(ui::DBGrid* grade, const QString& nome, const QString& titulo);
    QString cnpj_, ano_, mes_;
    const std::function<QDateTime()>* agora_;
};

// "CONSULTAS DIVERSAS" (TabSheet9).
class PaginaConsultasDiversas : public QObject {
public:
    PaginaConsultasDiversas(TFrMiraduto& janela, QWidget* pagina);

    void MostraChavesSemXml();
    void MostraXmlsSemChaves();
    void BitBtn21Click();
    void BitBtn22Click();
    void Button8Click();  // "Ver Nota"
    QPushButton* Retorno() const;

    ui::PageControl* PageControlTab9 = nullptr;
    ui::DBGrid* DBGrid12 = nullptr;
    ui::DBGrid* DBGrid13 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QCheckBox* CheckBox14 = nullptr;
    QPushButton* BitBtn21 = nullptr;
    QPushButton* BitBtn22 = nullptr;
    QPushButton* Button8 = nullptr;

private:
    TFrMiraduto& w_;
};

}  // namespace miraduto
