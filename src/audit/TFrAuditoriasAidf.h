#pragma once

// "DOCUMENTOS FISCAIS DO CONTRIBUINTE" of the workbench (TabSheet11): the
// establishment's AIDFs with the documents each authorised, and their
// transfer from the ZUF data of the application database. The register is
// filled only by the transfer: it has no edit buttons.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>

class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::Aidf : public QObject {
public:
    explicit Aidf(TFrAuditorias* janela);

    void MostraAidfsContrib(const QString& ordem = QString());
    void MostraDocsAidf(const QString& ordem = QString());
    void Button242Click();  // "Importa do ZUF"
    // "Transporta para auditoria": every ZUF AIDF not yet in the register,
    // with its documents, in one transaction; those already there are named
    // in one message at the end.
    void Button243Click();
    void DBGrid108DblClick();

    ui::PageControl* Paginas = nullptr;  // PageControlTab11
    ui::DBGrid *DBGrid106 = nullptr, *DBGrid107 = nullptr, *DBGrid108 = nullptr, *DBGrid109 = nullptr;
    QPushButton *BitBtn124 = nullptr, *Button242 = nullptr, *BitBtn125 = nullptr, *Button243 = nullptr,
                *BitBtn130 = nullptr, *BitBtn131 = nullptr;

private:
    void MostraPagina(int indice);
    TFrAuditorias* janela_;
};
