#pragma once

// The two windows over the stored XML register: TFrExibeNfe shows one stored
// file's text with the values stored beside it, TFrConsultas the register's
// counts grouped by emitter and recipient, in four views on pooled queries
// that each view gives back when it closes.

#include "tools/xmlcontrol/TInfCadA3TextoXml.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace fb {
class Field;
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}

namespace miraduto {

// The stored text as a text: the bytes decoded as the XML layer reads a file
// (by the document's own declaration; bytes that are not the UTF-8 they
// claim read as Windows-1252).
QString TextoDoXml(const QByteArray& bytes);
// The TEXTO field of the query's current row, decoded so: every view of a
// stored note shows it through here.
QString TextoArmazenado(const fb::Query& q);
QString TextoArmazenado(const fb::Field& texto);
// The grid shows its TEXTO column so, whatever list it is given.
void MostraTextoArmazenado(ui::DBGrid* grade);

class TFrExibeNfe : public QDialog {
    Q_OBJECT
public:
    explicit TFrExibeNfe(QWidget* parent = nullptr);

    // The stored row of the key (the empty record when none), then the
    // window modally.
    void Execute(const QString& chave);
    void ExibeChave(const QString& chave) { Execute(chave); }
    // A text alone, every value label empty.
    void ExecuteTexto(const QString& texto);
    void ExibeTexto(const QString& texto) { ExecuteTexto(texto); }
    // What the two entries put in the window, without showing it.
    void PreparaChave(const QString& chave);
    void PreparaTexto(const QString& texto);
    void LimpaCampos();

    // Opens the NF-e store on the control file; it reports its own failure
    // and the window is shown anyway. Set by the program.
    std::function<void()> AbreArmazem;
    // The modal showing (tests put a script in its place).
    std::function<void()> MostraModal;

    TInfCadA3TextoXml Registro;
    QPushButton* BitBtn1 = nullptr;  // "&Retornar"
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* LbCnpjEmit = nullptr;
    QLabel* LbNomeEmit = nullptr;
    QLabel* LbMunicipioEmit = nullptr;
    QLabel* LbCnpjDest = nullptr;
    QLabel* LbNomeDest = nullptr;
    QLabel* LbMunicipioDest = nullptr;
    QLabel* LbDataEmissao = nullptr;
    QLabel* LbNumero = nullptr;
    QLabel* LbTipoNota = nullptr;
    QLabel* LbFinalidade = nullptr;
    QLabel* LbVersao = nullptr;
    QLabel* LbAno = nullptr;
    QLabel* LbMes = nullptr;
    QLabel* LbChave = nullptr;
    QLabel* LbChave2 = nullptr;

private:
    void Mostra();
};

class Tdmarquivos;

class TFrConsultas : public QDialog {
    Q_OBJECT
public:
    explicit TFrConsultas(QWidget* parent = nullptr);

    // Each view: its grid filled, its page shown, the window modally, the
    // grid's query given back when it closes.
    void ConsultaXmlAgrupadoEmitDest();
    void ConsultaXmlAgrupadoDestEmit();
    void ConsultaXmlAgrupadoDest();
    void ConsultaXmlAgrupadoEmit();
    void ExibeEmitDest() { ConsultaXmlAgrupadoEmitDest(); }
    void ExibeDestEmit() { ConsultaXmlAgrupadoDestEmit(); }
    void ExibeDest() { ConsultaXmlAgrupadoDest(); }
    void ExibeEmit() { ConsultaXmlAgrupadoEmit(); }
    // The grid filled (its earlier query given back first) and the page
    // shown; an order text replaces the view's order.
    void AbreXmlAgrupadoEmitDest(const QString& ordem);
    void AbreXmlAgrupadoDestEmit(const QString& ordem);
    void AbreXmlAgrupadoDest(const QString& ordem);
    void AbreXmlAgrupadoEmit(const QString& ordem);

    std::function<void()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::DBGrid* DBGrid2 = nullptr;
    ui::DBGrid* DBGrid3 = nullptr;
    ui::DBGrid* DBGrid4 = nullptr;

private:
    void Abre(int pagina, ui::DBGrid* grade, const std::function<ui::DataSource*(Tdmarquivos&)>& consulta);
    void Consulta(int pagina, ui::DBGrid* grade, const std::function<ui::DataSource*(Tdmarquivos&)>& consulta);
};

extern TFrExibeNfe* FrExibeNfe;
extern TFrConsultas* FrConsultas;

}  // namespace miraduto
