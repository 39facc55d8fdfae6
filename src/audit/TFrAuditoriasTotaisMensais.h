#pragma once

// "DIGITA TOTAIS MENSAIS" of the workbench: the monthly totals the taxpayer
// declared for the current establishment and exercise year, with and
// without tax substitution: purchases (AUD_151_COMPRAS_MES, " ENTRADAS ")
// and sales (AUD_150_VENDAS_MES, " SAÍDAS "). The two registers are one
// class built from two definitions; they differ in the table, the designer's
// names, the second question of the purchases' save, where "Altera" puts
// the cursor and the sales' text import.

#include "audit/TFrAuditorias.h"
#include "fb/Value.h"
#include "text/LeitorRegistros.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace ui {
class DBGrid;
}

class TFrAuditorias::TotaisMensais : public QObject {
public:
    TotaisMensais(TFrAuditorias* janela, bool compras);

    // MostraTotaisMensaisCompras / MostraTotaisMensaisVendas: the rows of the
    // establishment and exercise year on the register's sub-page.
    void Mostra();
    void Adiciona();
    void Altera();
    void Exclui();
    // "&Salva": every box checked first (month 1 to 12, amounts through the
    // strict amount check, a month not yet present), then the question(s),
    // then the statement on the row loaded into the panel by its loaded key.
    void Salva();
    void Desiste();
    void Retorna();
    // "Importa em TXT" of the sales: year;month;with;without per line.
    void ImportaTxt();

    // The year, month and two values of one line of the text file, checked.
    struct LinhaTotais {
        int numero = 0;  // the line of the file
        int ano = 0;
        int mes = 0;
        std::optional<fb::Decimal> comSubst, semSubst;
    };
    // Reads every line of the text through the record reading (blank lines
    // skipped, fields after the fourth ignored, each value by its form, a
    // last line without its end read when its last amount has its two
    // places); the first bad line raises Erro naming its number and field,
    // a line holding a NUL byte among them. ultimaSemFim, when given, gets
    // the number of a last line without its end (0 when the file ended with
    // one); avisos what the reading found of the lines it read.
    static QList<LinhaTotais> LeLinhas(const QByteArray& conteudo, int* ultimaSemFim = nullptr,
                                       QStringList* avisos = nullptr);
    // The same of the records read; a month twice in the text refuses its
    // second line when repetidos.
    static QList<LinhaTotais> LeRegistros(const text::RegistrosLidos& lido, int* ultimaSemFim, QStringList* avisos,
                                          bool repetidos);

    const bool Compras;
    const QString Tabela;
    int Operacao = 0;

    QWidget* Pagina = nullptr;
    ui::DBGrid* Grade = nullptr;
    QGroupBox* Painel = nullptr;
    QLabel* RotuloOperacao = nullptr;
    QLineEdit *CodEstab = nullptr, *Ano = nullptr, *Mes = nullptr, *ComSubst = nullptr, *SemSubst = nullptr;
    QPushButton *BotaoAdiciona = nullptr, *BotaoAltera = nullptr, *BotaoExclui = nullptr, *BotaoSalva = nullptr,
                *BotaoDesiste = nullptr, *BotaoRetornar = nullptr, *BotaoImporta = nullptr;

private:
    // Fills the panel from the current row and keeps the row's key.
    bool CarregaLinha();
    bool MesPresente(int ano, int mes) const;
    QString PrefixoErro() const;
    TFrAuditorias* janela_;
    QString chaveEstab_, chaveAno_, chaveMes_;
};
