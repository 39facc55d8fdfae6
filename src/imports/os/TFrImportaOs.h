#pragma once

// The service-order window: one window for the life of the program that
// hosts every service-order function. Its mode decides where an import
// writes: 1 the OS tables of the application database, any other value those
// of the current audit database. An import reads one file as one unit on a
// connection and in a thread of its own (ImportacaoOs); the check of orders
// already imported reads the database the rows go to.

#include "imports/os/ArquivoOs.h"
#include "imports/os/ImportacaoOs.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
namespace consulta {
class ModuloConsulta;
}
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}

class TFrImportaOs : public QDialog {
    Q_OBJECT
public:
    explicit TFrImportaOs(QWidget* parent = nullptr);
    ~TFrImportaOs() override;

    // Sets the mode, shows page 1 and the window modally on the database of
    // the mode (opened when it is not); closes afterwards the databases it
    // opened itself.
    void Execute(int modo);
    void DefineModo(int modo);
    bool ModoAplicacao() const { return Modo == 1; }
    // The connection values of the database the rows of an import go to.
    fb::ConnectParams DestinoImportacao() const;

    // ---- imports -----------------------------------------------------------
    void ImportaOsPrincipais();
    void ImportaOsCompleto();
    // The number of orders of the file already in the database of the mode,
    // or -1 when the user declined to go on or the file could not be read.
    int OrdemDeServicoJaImportada(const QString& arquivo);
    bool ConfirmaArquivoOs(const QString& arquivo);
    void VerificaDadosArquivoOs(const QString& arquivo, QStringList& resumo, QStringList& detalhe);
    // Inside a running import, on its transaction; raise otherwise.
    void CadastraImportaOs();
    void AtribuiCabecalhoOs(const QString& linha);
    void EnviaComandoOs(const QString& sql);
    void ListaCabecalhoOs(const QStringList& campos);
    void ListaTabelasOs(QStringList& lista);
    QString TituloRegistroOs(const QString& codigo) const { return ::TituloRegistroOs(codigo); }
    bool OsJaImportadaNaLista(const QString& numero) const { return OsJaImportadas.contains(numero); }
    // Page 6 "Abre Arquivo".
    void AbreArquivoVerificacao();

    // ---- page 4: tools that read a file without importing it, and page 5:
    // the record-type selection (no import behind it) -------------------------
    void BitBtn12Click();
    void BitBtn13Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button12Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void BitBtn1Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void BitBtn18Click();

    // ---- page 3: consultations and the deletion of a batch. The table list,
    // a table's rows, the batches, their orders and the deletion all use the
    // database of the window's mode -------------------------------------------
    void Button45Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn14Click();
    void BitBtn2Click();
    void BitBtn24Click();
    void BitBtn29Click();
    void BitBtn26Click();
    void BitBtn5Click();
    void BitBtn15Click();
    void BitBtn23Click();
    void BitBtn27Click();
    void Button17Click();
    void ExibeTabelaOs(const QString& coluna);
    void ExibeImportacoesOs(const QString& coluna);
    void ExibeOsDaImportacao(const QString& coluna);
    void ExibeEmpresasOsDuplicidade(const QString& coluna);
    // Fills lista with the statements that delete the batch selected in the
    // batch grid; false (lista empty) when no batch row is selected.
    bool ExcluiImportacaoOs(QStringList& lista);
    // 0 for "Tabela 1", 1 for "Tabela 2".
    int RadioGroup1ItemIndex() const;
    // The statements of the last deletion.
    QStringList ListaExclusao;

    // ---- sub-pages 3_5 and 3_7: the taxpayers of the service orders (always
    // of the application database) and their start-of-audit terms ----------
    void BitBtn28Click();
    void ExibeEmpresasDasOs(const QString& coluna);
    // The address of the current row of the taxpayer list.
    QString EnderecoContribuinte() const;
    void BitBtn25Click();
    void Button21Click();
    void Button18Click();
    void BitBtn16Click();
    void Button19Click();
    void Button20Click();

    // ---- record writers: each writes one split data line through the one
    // routine, into DestinoRegistros, under the batch CodigoImportacao ---------
    void AtribuiTipoAcaoFiscal(const QStringList& campos);
    void AtribuiOrdemDeServico1(const QStringList& campos);
    void AtribuiOrdemDeServico2(const QStringList& campos);
    void AtribuiUnidadeServico(const QStringList& campos);
    void AtribuiDataFeriado(const QStringList& campos);
    void AtribuiSugestaoFiscal(const QStringList& campos);
    void AtribuiServidor_1(const QStringList& campos);
    void AtribuiSegmentoEconomico(const QStringList& campos);
    void AtribuiAtividadeEconomica(const QStringList& campos);
    void AtribuiCondicaoContrib(const QStringList& campos);
    void AtribuiContribInscrito1(const QStringList& campos);
    void AtribuiContribInscrito2(const QStringList& campos);
    void AtribuiInfracaoGrupo(const QStringList& campos);
    void AtribuiInfracaoSubGrupo(const QStringList& campos);
    void AtribuiGrupoRoteiroAud(const QStringList& campos);
    void AtribuiRoteiroAud(const QStringList& campos);
    void AtribuiGrupoCalculo(const QStringList& campos);
    void AtribuiOsAuditor1(const QStringList& campos);
    void AtribuiOsAuditor2(const QStringList& campos);
    void ContribOs(const QStringList& campos);
    void ContribOsRotSugerido(const QStringList& campos);
    void Unidade(const QStringList& campos);
    void AcaoFiscalSubTipo(const QStringList& campos);
    void JustificativaRoteiro(const QStringList& campos);
    void UnidadeFederacao(const QStringList& campos);
    void Municipios(const QStringList& campos);
    void Bairros(const QStringList& campos);
    void GrupoLocalizacao(const QStringList& campos);
    void ItemLocalizacao(const QStringList& campos);
    void RoteiroCargo(const QStringList& campos);
    SinkRegistrosOs* DestinoRegistros = nullptr;

    // ---- handlers ----------------------------------------------------------
    void Button46Click();
    void BitBtn19Click();
    void BitBtn3Click();
    void BitBtn7Click();
    void BitBtn17Click();
    void ButtonCancelaClick();

    // ---- state ---------------------------------------------------------------
    int Modo = 1;
    QString CodigoImportacao = QStringLiteral("1");
    int OpIntimacao = 0;
    QStringList CodigosAceitos;
    QStringList CodigosRegistros;
    QStringList CodigosCabecalhos;
    QStringList TitulosRegistros;
    QStringList OsJaImportadas;
    QStringList CamposRegistro;
    // The summary of the last import.
    ResumoImportacaoOs UltimoResumo;
    // Called with the run before it starts (tests act on it).
    std::function<void(ImportacaoOs&)> AoIniciarImportacao;

    // ---- widgets ---------------------------------------------------------------
    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet7 = nullptr;
    QPushButton* Button46 = nullptr;
    QPushButton* BitBtn19 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QPushButton* Button45 = nullptr;
    QPushButton* BitBtn28 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* ButtonCancela = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    // Page 6: the "RESUMIDO" and "DETALHADO" memos.
    QPlainTextEdit* MemoResumido = nullptr;
    QPlainTextEdit* MemoDetalhado = nullptr;
    QPushButton* BitBtn22 = nullptr;
    // Page 4.
    QPushButton* BitBtn13 = nullptr;
    QPushButton* Button11 = nullptr;
    ui::PageControl* PageControlTab4 = nullptr;
    QWidget* Folha1 = nullptr;
    QWidget* Folha2 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QLabel* Label7 = nullptr;
    QPlainTextEdit* Memo13 = nullptr;
    // Page 5.
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox4 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* BitBtn18 = nullptr;
    // Page 3.
    ui::PageControl* PageControl3 = nullptr;
    ui::PageControl* PageControl33 = nullptr;
    QWidget* TabSheet3_1 = nullptr;
    QWidget* TabSheet3_2 = nullptr;
    QWidget* TabSheet3_3 = nullptr;
    QWidget* TabSheet3_3_1 = nullptr;
    QWidget* TabSheet3_3_2 = nullptr;
    QWidget* TabSheet3_4 = nullptr;
    QWidget* TabSheet3_5 = nullptr;
    QWidget* TabSheet3_6 = nullptr;
    QWidget* TabSheet3_7 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn14 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn24 = nullptr;
    QPushButton* BitBtn29 = nullptr;
    QPushButton* BitBtn26 = nullptr;
    QListWidget* ListBox2 = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    ui::DBGrid* DBGrid5 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* BitBtn15 = nullptr;
    QGroupBox* GroupBoxImportacao = nullptr;
    QLabel* LabelCodigoImp = nullptr;
    QLabel* LabelDescricaoImp = nullptr;
    QLabel* LabelDataImp = nullptr;
    QLabel* LabelHoraImp = nullptr;
    ui::DBGrid* DBGrid6 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioTabela1 = nullptr;
    QRadioButton* RadioTabela2 = nullptr;
    QPushButton* BitBtn23 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    ui::DBGrid* DBGrid8 = nullptr;
    QPushButton* BitBtn27 = nullptr;
    ui::DBGrid* DBGrid7 = nullptr;
    QPushButton* BitBtn25 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* Button18 = nullptr;
    QLineEdit* MaskEdit2 = nullptr;
    QPushButton* Button20 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* LabelNomeUsuario = nullptr;
    QLabel* LabelFuncaoUsuario = nullptr;
    QLabel* LabelCodigoUsuario = nullptr;
    QLabel* LabelNomeContrib = nullptr;
    QLabel* LabelEnderecoContrib = nullptr;
    QLabel* LabelInscricaoContrib = nullptr;
    QLabel* LabelCnpjContrib = nullptr;
    QPlainTextEdit* Memo14 = nullptr;
    QPushButton* BitBtn16 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* BitBtn17 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

public:
    // A running import keeps the window open: it ends first (by "Cancela",
    // or by itself when the program is asked to close).
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Reads the file into the database of the mode in the run's thread,
    // while the window stays responsive; fills UltimoResumo.
    void ExecutaImportacao(const QString& arquivo, ImportacaoOsTipo tipo);
    void MostraFimImportacao(const QString& rotina);
    void Grava(const char* metodo, const QStringList& campos);
    void AtualizaBarraStatus();
    void ConstroiPaginaExame();
    void ConstroiPaginaSelecao();
    void ConstroiPaginaConsultas();
    void ConstroiPaginasTermos();
    // The date of a term box read strictly; a bad or empty date is named.
    bool DataDoTermoValida(const QLineEdit* campo) const;
    // The query module of the database of the mode.
    consulta::ModuloConsulta& ModuloDoModo() const;
    void LiberaGrade(ui::DBGrid* grade);
    // The batch grid's query on a row; nullptr otherwise.
    fb::Query* LinhaImportacao() const;
    // Asks for a file for a page-4 tool; empty when cancelled or when the
    // file cannot be opened (then said).
    QString EscolheArquivoExame();
    // Reads every line of the file through cada (line, its number from 1);
    // an exception names the line and ends the reading. The lines listed stay.
    void LeArquivoExame(const QString& arquivo, const std::function<void(const QString&, int)>& cada);
    ImportacaoOs* importacao_ = nullptr;
};

// The address of a taxpayer: street type, name and number joined by blanks,
// then district and UF, each part only when it is not empty, the three
// groups joined by ", ".
QString EnderecoContribuinteOs(const QString& tipo, const QString& nome, const QString& numero, const QString& bairro,
                               const QString& uf);

// The program's one service-order window, made on first use.
extern TFrImportaOs* FrImportaOs;
