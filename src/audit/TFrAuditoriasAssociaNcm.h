#pragma once

// "Associa ncm dos ítens de entradas com os NCMs da tabela de NCMs da
// antecipação" (TabSheet19): the NCMs of the entry items from other states,
// the application's table of NCMs subject to anticipation, and the links
// between the two kept in AUD046_IT_ANTECIPAR, one row per entry NCM and
// anticipation row whose NCM is a prefix of it.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::AssociaNcm : public QObject {
public:
    explicit AssociaNcm(TFrAuditorias* janela);

    // What one association wrote: the anticipation NCMs that matched, in the
    // order of the anticipation grid, and the rows skipped.
    struct Resultado {
        QStringList achados;
        int semNcm = 0;  // anticipation rows with an empty NCM
    };

    // "Associa Itens de Entrada com NCM do Anexo 1 RICMS": the three grids and page 0.
    void Mostra();
    void AbreNcmEntradasAgrupado(const QString& ordem);
    void MostraNcmsAntecipar(const QString& ordem);
    void MostraNcmsAssociados(const QString& ordem);
    // The association of the current entry NCM, in one unit of work; "" when
    // none matched. Raises for an entry NCM that is no whole number.
    QString AssociaNcmEntrada();
    void DBGrid71DblClick();
    // "busca todos": after a question, every association rebuilt in one unit.
    void Button208Click();
    void MostraDetalheNcmAssociado(const QString& ordem);

    ui::PageControl* Paginas = nullptr;  // PageControlTab19
    ui::DBGrid *DBGrid71 = nullptr, *DBGrid74 = nullptr, *DBGrid104 = nullptr, *DBGrid105 = nullptr;
    QLabel* Label194 = nullptr;

private:
    // Inserts the associations of one entry NCM (inside the caller's unit).
    Resultado Associa(const QString& ncmEntrada);
    TFrAuditorias* janela_;
};
