#pragma once

// The two cash registers of the workbench (receipts typed by the auditor in
// AUD011_CXRECTO, payments in AUD010_CXPAGTO): one page each, built from
// one definition, with the same edit cycle, CSV export and import.

#include "audit/TFrAuditorias.h"

#include <QObject>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
}

class TFrAuditorias::RegistroCaixa : public QObject {
public:
    RegistroCaixa(TFrAuditorias* janela, bool recebimentos);

    // Opens the register on its page (the previous query of the grid given
    // back first) and shows the sum of its values.
    void Mostra();
    // "&Adiciona", "Altera", "Exclui": operation 1, 2 or 3 and the panel.
    void Adiciona();
    void Altera();
    void Exclui();
    // "&Salva": the operation on the row whose code the panel shows.
    void Salva();
    void Desiste();
    void ExportaCsv();
    void ImportaCsv();
    void Retorna();

    const bool Recebimentos;
    const QString Tabela;
    int Operacao = 0;

    QWidget* Pagina = nullptr;
    ui::DBGrid* Grade = nullptr;
    QLabel* Total = nullptr;
    QGroupBox* Painel = nullptr;
    QLabel* RotuloOperacao = nullptr;
    QLineEdit *Codigo = nullptr, *Data = nullptr, *Hist = nullptr, *Valor = nullptr;
    QLabel* Contador = nullptr;
    QPushButton *BotaoAdiciona = nullptr, *BotaoAltera = nullptr, *BotaoExclui = nullptr, *BotaoSalva = nullptr,
                *BotaoDesiste = nullptr, *BotaoExporta = nullptr, *BotaoImporta = nullptr, *BotaoRetornar = nullptr;

private:
    QString NomeArquivoPadrao() const;
    void AbrePainel(const QString& operacao, bool copiaLinha);
    TFrAuditorias* janela_;
};
