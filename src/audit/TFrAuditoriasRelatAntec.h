#pragma once

// "CONSULTAS E RELATÓRIOS DE ANTECIPAÇÃO" (TabSheet22): the twenty
// anticipation reports of the report catalogue in three consultation lists
// (one year at a time), the bundle list that prints a selection of them for
// all years with their divider pages, two test pages, and the annual totals
// (TabSheet22_3). Every list line carries its report code as data; what a
// code does (its consultation, its bundle query and print) is one row of
// one table. A line whose consultation belongs to a part of the program
// still to come is shown disabled.

#include "audit/TFrAuditorias.h"
#include "records/TBaseOpcRelAnt.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fb/Value.h"

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TListaResAntTotal;
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrAuditorias::RelatoriosAntec : public QObject {
public:
    explicit RelatoriosAntec(TFrAuditorias* janela);
    ~RelatoriosAntec() override;

    // One anticipation report: its code (the catalogue gives category,
    // group title and title), what its consultation line opens for one year
    // (empty when that window is not built yet: the line is disabled) and
    // what the bundle runs for it (its query, its print and the query given
    // back). The bundle answers whether something was printed.
    struct Relatorio {
        int codigo;
        const char* consulta;  // the operation the consultation line calls
        std::function<void(RelatoriosAntec&, const QString& ano)> consultar;
        std::function<bool(RelatoriosAntec&)> imprimir;
    };
    static const std::vector<Relatorio>& Tabela();
    static const Relatorio* Procura(int codigo);
    // The code a list line carries; 0 for none.
    static int CodigoDaLinha(const QListWidgetItem* linha);

    // ---- consultation lists (TabSheet22_1)
    void MostraTelaRelatoriosAntecip();
    bool ListasRelatAntecPreenchidas() const;
    void PreencheRelatAntecAmbas();
    void PreencheRelatAntecTotal();
    void PreencheRelatAntecParcial();
    void ListBox1DblClick();
    void ListBox2DblClick();
    void ListBox3DblClick();
    void CheckBox40Click();
    // Prints one divider page: kind 1 total, 2 partial, 3 both; an empty
    // exercise is every year.
    void DivRelsAnexoAntecip(int TipoDivis, const QString& exercicio, int orientacao);
    // The yearly partial summary printed for the year (empty: all years).
    // False when the options were cancelled.
    bool ResumoAnualParcial(const QString& ano);

    // ---- bundle (TabSheet22_2)
    void RelatoriosUnificadosTodososAnos1Click();
    void Button256Click();
    void Button257Click();

    // ---- test pages (TabSheet22_4, TabSheet22_5)
    void TestaResumoAntTotal(const QString& inscricao, const QString& codEstab);
    void Button277Click();
    void Button278Click();
    void Button285Click();
    void Button286Click();
    void BitBtn145Click();
    void BitBtn146Click();
    void BitBtn147Click();

    // ---- annual totals (TabSheet22_3, TFrAuditoriasTotaisAnuais.cpp)
    // One year of the totals: the amounts of each query, absent when the
    // query has no row for the year.
    struct TotalAno {
        QString ano;
        std::optional<fb::Decimal> parcial, total;
    };
    // The years of both queries in ascending order, each with its amounts.
    static std::vector<TotalAno> JuntaPorAno(const std::vector<std::pair<QString, fb::Decimal>>& parciais,
                                             const std::vector<std::pair<QString, fb::Decimal>>& totais);
    void MostraTotaisAnuais(int origem);
    void TotaisAnuaisAntParcial();
    void TotaisAnuaisAntTotal();
    void Button282Click();
    void BitBtn142Click();
    int OrigemTotaisAnuais = 0;

    // The options windows of the summaries (TFrTelaOpcoesResAntec by default).
    std::function<TBaseOpcRelAnt()> PedeOpcoesTotal, PedeOpcoesParcial;
    std::function<TListaResAntTotal()> PedeOpcoesLista;

    // ---- controls
    ui::PageControl* PageControlTab22 = nullptr;
    QWidget *TabSheet22_1 = nullptr, *TabSheet22_2 = nullptr, *TabSheet22_3 = nullptr, *TabSheet22_4 = nullptr,
            *TabSheet22_5 = nullptr, *TabSheet22_4_1 = nullptr, *TabSheet22_4_2 = nullptr;
    ui::PageControl* PageControlTab22_4 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr, *ListBox4 = nullptr, *ListBox5 = nullptr,
                *ListBox7 = nullptr;
    // "Retrato" and "Paisagem" of RadioGroup9 (consultation) and RadioGroup7 (bundle).
    QRadioButton *RadioGroup9Retrato = nullptr, *RadioGroup9Paisagem = nullptr, *RadioGroup7Retrato = nullptr,
                 *RadioGroup7Paisagem = nullptr;
    QCheckBox* CheckBox40 = nullptr;
    QPushButton *Button276 = nullptr, *BitBtn143 = nullptr, *Button256 = nullptr, *Button257 = nullptr,
                *Button258 = nullptr, *Button283 = nullptr, *Button279 = nullptr, *Button285 = nullptr,
                *Button286 = nullptr, *BitBtn144 = nullptr, *Button277 = nullptr, *Button278 = nullptr,
                *BitBtn145 = nullptr, *BitBtn146 = nullptr, *BitBtn147 = nullptr, *Button282 = nullptr,
                *BitBtn142 = nullptr;
    ui::DBGrid *DBGrid115 = nullptr, *DBGrid116 = nullptr, *DBGrid113 = nullptr, *DBGrid114 = nullptr;
    QTableWidget *StringGrid6 = nullptr, *StringGrid5 = nullptr;
    QPlainTextEdit *Memo8 = nullptr, *Memo9 = nullptr, *Memo10 = nullptr;
    std::unique_ptr<TListaResAntTotal> ResAntTotalTeste;

private:
    void ConstroiConsulta();
    void ConstroiLote();
    void ConstroiTestes();
    void ConstroiTotaisAnuais();
    void PreencheCategoria(QListWidget* lista, const QString& categoria);
    // The common course of the three consultation lists.
    void ConsultaLista(QListWidget* lista, const char* handler);
    int OrientacaoConsulta() const;
    int OrientacaoLote() const;
    void MostraSubPagina(QWidget* pagina);
    TFrAuditorias* janela_;
    // The yearly rows of the last opening of the annual totals.
    std::vector<std::pair<QString, fb::Decimal>> parciais_, totais_;
};
