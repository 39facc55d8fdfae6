#pragma once

// The NCM table editor: the four levels of the numbered NCM structure
// (sections, the chapters of a section, the positions of a chapter, the
// items of a position), walked down page by page with a double click, each
// level a register page with its own edit group; a page of all items with
// filters on code and description; the start page's initialisation
// operations (the sections and positions imports, the transport from the
// unified table) and the sections page's spreadsheet export. The window
// owns no connection: it reads through the data module's pooled queries and
// writes through its transaction.

#include "common/CadastroPagina.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fb {
class Query;
}
namespace registros {
class CadastroPagina;
}
namespace ui {
class DBGrid;
class PageControl;
}

namespace zelmonte {

class TFrEditaTabelasNcm : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrEditaTabelasNcm(QWidget* parent = nullptr);
    ~TFrEditaTabelasNcm() override;

    // Caption, the start page, one modal show; both arguments are ignored.
    int Execute(int, int);

    // A level's page: the level's rows under the current row of the level
    // above (every row when it has none), the headers of the upper levels.
    void MostraSecoes(const QString& ordem = QString());
    void MostraCapitulos(const QString& ordem = QString());
    void MostraPosicoes(const QString& ordem = QString());
    void MostraItensNcm(const QString& ordem = QString());
    // The same page again, keeping the current row and column.
    void ReabreSecoes();
    void ReabreCapitulos();
    void ReabrePosicoes();
    void ReabreItensNcm();
    // The all-items page with the two filters applied.
    void MostraConsultaItensNcm(const QString& ordem = QString());

    // The code update: COD_POSICAO of each position's items (the codes
    // AbreCadItemsNCM lists under it) set to the position's code, then
    // "ok. Operação concluída.".
    void AtualizaCodPosicaoItens(fb::Query& posicoes);
    void Button25Click();  // chapters page
    void Button24Click();  // positions page
    void Button11Click();  // items page

    // "Importa Secoes/Capitulos": the sections and chapters text file.
    void Button2Click();
    // "MONTA SQL IMPORTA": the positions list file.
    void Button9Click();
    // "Transporta da tabela NCM anterior": the unified table into the items.
    void Button7Click();
    // "Exporta Planilha": the four levels into one '|' file.
    void Button26Click();

    // The modal show itself (tests put their own steps in its place).
    std::function<int()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // start
    QPushButton* Button1 = nullptr;   // "Abre Sistema de Tabelas NCM"
    QGroupBox* GroupBox1 = nullptr;   // " OPERAÇÕES DE INICIALIZAÇÃO "
    QPushButton* Button2 = nullptr;   // "Importa Secoes/Capitulos"
    QPushButton* Button7 = nullptr;   // "Transporta da tabela NCM anterior"
    QPushButton* Button8 = nullptr;   // "Consulta NCM ítens"
    QPushButton* Button10 = nullptr;  // "Preenche Registros Iniciais Posição"

    registros::CadastroPagina* PagSecoes = nullptr;
    registros::CadastroPagina* PagCapitulos = nullptr;
    registros::CadastroPagina* PagPosicoes = nullptr;
    registros::CadastroPagina* PagItens = nullptr;
    QPushButton* Button26 = nullptr;  // "Exporta Planilha"
    QPushButton* Button25 = nullptr;  // "Atualiza Cod.Posição" of the chapters
    QPushButton* Button24 = nullptr;  // of the positions
    QPushButton* Button11 = nullptr;  // of the items
    // The upper levels shown on each page, "CODIGO - DESCRICAO".
    QLabel* LabelSecaoCap = nullptr;
    QLabel* LabelSecaoPos = nullptr;
    QLabel* LabelCapituloPos = nullptr;
    QLabel* LabelSecaoItem = nullptr;
    QLabel* LabelCapituloItem = nullptr;
    QLabel* LabelPosicaoItem = nullptr;

    QWidget* TabSheetTodos = nullptr;  // all items
    QPushButton* BitBtn6 = nullptr;    // "&Retorna"
    QLineEdit* Edit6 = nullptr;        // code filter
    QCheckBox* CheckBox1 = nullptr;    // "Do inicio"
    QLineEdit* Edit7 = nullptr;        // description filter
    QCheckBox* CheckBox2 = nullptr;    // "Do inicio"
    ui::DBGrid* DBGrid4 = nullptr;

    QWidget* TabSheetPreenche = nullptr;  // fill positions
    QPushButton* Button9 = nullptr;       // "MONTA SQL IMPORTA"
    QPushButton* BitBtn7 = nullptr;       // "&Retorna"

private:
    void mostraNivel(registros::CadastroPagina* pagina, const QString& ordem);
    void preencheCabecalhos();
};

// The program's one instance (created at start-up).
extern TFrEditaTabelasNcm* FrEditaTabelasNcm;

}  // namespace zelmonte
