#pragma once

// The inspection-process window: the register of the processes that wait
// for an inspector's opinion (VIST_PROC_CAD2), with its list, the entry of a
// new process number, the process editor with its pickers and standard
// processes, the order numbers, the details of a process, and the list,
// term and intimation printouts and the list exports.
//
// The window lives while the user works in it: AbreVistorias2 creates it,
// runs Execute and destroys it. Execute opens the application database and
// closes it when the window closes. Each grid holds a pooled query of the
// application query module from its fill until its next fill, the page that
// gives it back, or the closing of the window. Every write is one statement
// of its own, checked before it is sent: a refusal names the box and leaves
// the editor as it was.

#include "inspections/Vistoria2Verifica.h"
#include "records/TInfAutoridade.h"
#include "records/TInfVistorias.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QDateEdit;
class QTextEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class Tdmarquivosapl;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

namespace vistoria2 {

// One part of the editor: its box and the description lines beside it.
struct Parte {
    const char* nome;    // the box's name suffix and the part's key
    const char* titulo;  // the group's title
    int linhas;          // description lines
    bool digitavel;      // the box can be typed into; the others only the pickers fill
};

// The editor's parts, in the editor's order: number, servant, category,
// type, format, service order, taxpayer, situation, order number.
const QList<Parte>& PartesEditor();

// One line of the details page: the group it stands in, its caption and
// the list columns whose texts it shows (joined by the separator).
struct LinhaDetalhe {
    const char* id;
    const char* grupo;
    const char* rotulo;
    QStringList colunas;
    const char* separador;
};
const QList<LinhaDetalhe>& LinhasDetalhe();

// The settings of the inspection printouts beside the terms' heading:
// [TERMOS] REPARTICAO_VISTORIA, the office named in the intimation
// paragraph.
QString ReparticaoVistoria();

}  // namespace vistoria2

class TFrVistorias2 : public QDialog {
    Q_OBJECT
public:
    explicit TFrVistorias2(QWidget* parent = nullptr);
    ~TFrVistorias2() override;

    // Opens the application database, shows the list of open processes in
    // the default order, modally, and closes the database when the window
    // closes.
    void Execute();
    // The modal show; tests put a script in its place.
    std::function<int()> MostraModal;

    // ---- the list (page 1)
    void MostraProcessos(const QString& ordem);
    void AbreCsVistoriasCad(const QString& ordem);
    void ReAbreCsVistoriasCad(const QString& ordem);
    void RadioGroup1Click();   // " filtro "
    void CheckBox1Click();     // "Talpo formatado"
    void DBGrid1TitleClick(int coluna);
    void DBGrid1DblClick();
    void BitBtn1Click();       // "&Retorna"
    void Button51Click();       // "&NOVO"
    void Button2Click();       // "&ALTERA"
    void Button53Click();       // "&EXCLUI"
    void Button54Click();       // "Atribui próximo num. Ordem"
    void Button5Click();       // "Motivos de cancelamentos"
    void Button6Click();       // "Motivos de Indeferimento"
    void Button7Click();       // "Novo de OS´s"
    void Button8Click();       // "Consulta Empresas das OSs"
    void Button9Click();       // "Cadastro de Pareceres Padrões"
    void Button44Click();      // "Imprime 1"
    void Button39Click();      // "Exporta TXT"
    void Button43Click();      // "Exporta Excel"

    // ---- number entry and editor (page 2)
    void BitBtn3Click();       // "&Prossegue"
    void BitBtn4Click();       // "&Desiste"
    void PreencheEdicao(const fb::Query& linha);
    void BitBtn5Click();       // "&Confirma"
    void BitBtn6Click();       // "Cance&la"
    void Button10Click();      // "Já cadastrado?"
    void Button11Click();      // "Salva como Padrão"
    void Button63Click();      // "Copia de Padrão"
    void Button64Click();      // "Consulta" of the service order
    void Button65Click();      // "Consulta" of the taxpayer
    // The "<<<" of a part of the editor, by the part's key.
    void Seleciona(const QString& parte);

    // ---- details (page 5)
    void MostraDetalhesProcesso();
    void MostraPareceresDetalhe(const QString& ordem);
    void BitBtn7Click();       // "&Retorna"
    void Button67Click();      // "Concluído"
    void Button12Click();      // "Termo de Vistoria"
    void Button19Click();      // "Intimações"

    // ---- opinions of the process (page 4)
    void MostraPareceres(const QString& ordem);
    void Button20Click();      // "Pareceres" of the details page
    void BitBtn17Click();      // "&Retorna"
    void BitBtn18Click();      // "&NOVO"
    void BitBtn19Click();      // "&ALTERA"
    void BitBtn20Click();      // "&EXCLUI"
    void Button22Click();      // "Pega o antigo"
    void Button3Click();       // "Imprime Parecer": the preview page
    void Button17Click();      // "<<--" authority
    void Button15Click();      // "<<--" opinion type
    void Button27Click();      // "<<--" title
    void Button13Click();      // "Pega um Padrão"
    void Button14Click();      // "Salva como Padrão"
    void Button30Click();      // "Motivos cancel."
    void Button34Click();      // "Motivos Indef."
    void Button41Click();      // "ADC SÓCIOS"
    void BitBtn30Click();      // font of the selected body text
    void BitBtn8Click();       // "&Salva"
    void BitBtn9Click();       // "&Desiste"
    void BitBtn21Click();      // "&Retorna" of the preview page
    void Button4Click();       // "Imprime Parecer": the printed opinion
    TInfAutoridade AutoridadePadrao();
    TInfTitPareceres TituloParecerPadrao();
    // The refusal of the opinion editor's sheet and body, or an empty text.
    QString ConsisteParecer() const;
    // Chooses a font for the body's selection; false when cancelled. The
    // program shows the font dialog; tests put a script in its place.
    std::function<bool(QFont&)> EscolheFonte;

    // ---- annexes of the selected opinion (sub-page of page 4)
    void MostraAnexosParecer();
    void Button1Click();       // "Anexos ao Parecer"
    void BitBtn22Click();      // "&Retorna"
    void BitBtn25Click();      // "&NOVO"
    void BitBtn26Click();      // "&ALTERA"
    void BitBtn27Click();      // "&EXCLUI"
    void Button23Click();      // "<<----" document type
    void BitBtn23Click();      // "&Confirma"
    void BitBtn24Click();      // "Cance&la"
    void Button24Click();      // "Imprime Termo de Juntada"
    // The refusal of the annex editor's boxes, or an empty text.
    QString ConsisteAnexo();

    // ---- partners of the process (page 6)
    void MostraSociosProcesso(const QString& ordem);
    void EditaDados_OpProcSoc();
    // The refusal of the partner editor's boxes, or an empty text.
    QString ConsisteDados_OpProcSoc();
    void Button21Click();      // "Sócios Proc.Inclusão"
    void BitBtn32Click();      // "&Retorna"
    void BitBtn33Click();      // "&NOVO"
    void BitBtn34Click();      // "&ALTERA"
    void BitBtn35Click();      // "&EXCLUI"
    void BitBtn36Click();      // "&VER"
    void Button37Click();      // "<<<"
    void BitBtn37Click();      // confirm
    void BitBtn38Click();      // "Cance&la"
    void Button40Click();      // "Exporta CSV"
    void Button42Click();      // "Imprime Rel.Posto"

    // ---- inspection term (page 7)
    void BitBtn28Click();      // "&Retorna"
    void Button25Click();      // "Termo de Vistoria"
    void Button16Click();      // "Intimação de Vistoria"
    void Button18Click();      // "Intimação de Vistoria 2"

    // The editor's box and description lines of a part.
    QLineEdit* Caixa(const QString& parte) const;
    QList<QLabel*> Linhas(const QString& parte) const;
    // The value label of a line of the details page.
    QLabel* Detalhe(const char* id) const;
    // The texts of the editor's boxes.
    vistoria2::Caixas CaixasEditor() const;

    // Pages, with hidden tabs.
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr;
    ui::PageControl* PageControl2 = nullptr;  // inside TabSheet2: number entry, editor
    QWidget *TabSheet2_1 = nullptr, *TabSheet2_2 = nullptr;
    ui::PageControl* PageControl4 = nullptr;  // inside TabSheet4
    QStatusBar* StatusBar1 = nullptr;

    // Page 1.
    ui::DBGrid* DBGrid1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton *RadioNaoConcluidos = nullptr, *RadioConcluidos = nullptr, *RadioTodos = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *Button51 = nullptr, *Button2 = nullptr, *Button53 = nullptr, *Button54 = nullptr,
                *Button5 = nullptr, *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr,
                *Button44 = nullptr, *Button39 = nullptr, *Button43 = nullptr;
    // Page 2: number entry.
    QLineEdit* EditNumero = nullptr;  // group " NÚMERO TALPO "
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr;
    // Page 2: the editor, titled by the operation.
    QGroupBox* GroupBoxEditor = nullptr;
    QCheckBox* CheckBox2 = nullptr;  // "Pega na OS?"
    QPushButton *BitBtn5 = nullptr, *BitBtn6 = nullptr, *Button10 = nullptr, *Button11 = nullptr, *Button63 = nullptr,
                *Button64 = nullptr, *Button65 = nullptr;
    // Page 5.
    ui::DBGrid* DBGrid5 = nullptr;  // " PARECERES "
    QPushButton *BitBtn7 = nullptr, *Button67 = nullptr, *Button20 = nullptr, *Button21 = nullptr,
                *Button12 = nullptr, *Button19 = nullptr, *Button72 = nullptr;
    // Page 4: the process heading, the opinions list, the editor and the
    // print preview.
    QLabel *LabelParNumero = nullptr, *LabelParOs = nullptr, *LabelParServidor = nullptr,
           *LabelParContrib = nullptr;
    QWidget *TabSheet4_1 = nullptr, *TabSheet4_2 = nullptr, *TabSheet4_3 = nullptr;
    ui::DBGrid *DBGrid4 = nullptr, *DBGrid9 = nullptr;
    QLabel* LabelOpParecer = nullptr;
    QLineEdit *EditAutorCod = nullptr, *EditAutorCargo = nullptr, *EditFolha = nullptr, *EditTipoCod = nullptr,
              *EditTipoDesc = nullptr, *EditTituloCod = nullptr, *EditTituloDesc = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton *BitBtn17 = nullptr, *BitBtn18 = nullptr, *BitBtn19 = nullptr, *BitBtn20 = nullptr,
                *Button22 = nullptr, *Button1 = nullptr, *Button3 = nullptr, *Button17 = nullptr, *Button15 = nullptr,
                *Button27 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button30 = nullptr,
                *Button34 = nullptr, *Button41 = nullptr, *BitBtn30 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr,
                *BitBtn21 = nullptr, *Button4 = nullptr;
    // The opinion operation: 1 inclusion, 2 change, 3 deletion.
    int OpParecer = 0;
    // Page 4, annexes: the opinion heading, the editor and the list.
    QWidget* TabSheet4_4 = nullptr;
    QLabel *LabelAnxProcesso = nullptr, *LabelAnxParecer = nullptr, *LabelAnxContrib = nullptr,
           *LabelAnxTipo = nullptr, *LabelOpAnexo = nullptr;
    QGroupBox* GroupBoxAnexo = nullptr;  // " EDITA DADOS "
    QLineEdit *EditAnexoCodigo = nullptr, *EditAnexoDocto = nullptr, *EditAnexoParecer = nullptr,
              *EditAnexoObs = nullptr;
    ui::DBGrid* DBGrid10 = nullptr;
    QPushButton *BitBtn22 = nullptr, *Button24 = nullptr, *BitBtn25 = nullptr, *BitBtn26 = nullptr,
                *BitBtn27 = nullptr, *Button23 = nullptr, *BitBtn23 = nullptr, *BitBtn24 = nullptr;
    // The annex operation: 1 inclusion, 2 change, 3 deletion.
    int OpAnexo = 0;
    // Page 6.
    ui::DBGrid* DBGrid6 = nullptr;
    QGroupBox* GroupBoxSocio = nullptr;  // " EDITA DADOS "
    QLabel *LabelOpSocio = nullptr, *LabelNomeSocio = nullptr;
    QLineEdit *EditSocioCodigo = nullptr, *EditSocioNumero = nullptr, *EditSocioCpfCnpj = nullptr,
              *EditSocioObs = nullptr, *EditSocioControle = nullptr;
    QPushButton *BitBtn32 = nullptr, *BitBtn33 = nullptr, *BitBtn34 = nullptr, *BitBtn35 = nullptr,
                *BitBtn36 = nullptr, *Button37 = nullptr, *BitBtn37 = nullptr, *BitBtn38 = nullptr,
                *Button40 = nullptr, *Button42 = nullptr;
    // The partner operation: 1 add, 2 change, 3 delete, 4 view.
    int OpProcSoc = 0;
    // Page 7.
    ui::DBGrid* DBGrid7 = nullptr;
    QPushButton *BitBtn28 = nullptr, *Button25 = nullptr, *Button16 = nullptr, *Button18 = nullptr;

    // The editor's operation: 1 inclusion, 2 change, 3 deletion.
    int Operacao = 0;
    // The sort column of the list; empty gives the default order.
    QString OrdemLista;
    // The window's statement lists: statement lines, value lines, value
    // lines of the standard insert, and one for the partners.
    QStringList Lista1, Lista2, Lista3, Lista4;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ConstroiPaginaLista();
    void ConstroiPaginaEditor();
    void ConstroiPaginaDetalhes();
    void ConstroiPaginaTermo();
    void ConstroiPaginaSocios();
    void ConstroiPaginaPareceres();
    void EditaParecer(int op);
    void ConstroiPaginaAnexos();
    void IniciaOpAnexo(int op);
    void ImprimeTermoJuntada();
    void IniciaOpSocio(int op, const QString& botao, const QString& legenda);
    Tdmarquivosapl& Modulo() const;
    void LiberaGrades();
    // The list's dataset on a row, or nullptr when the list has none.
    fb::Query* LinhaAtual() const;
    int Filtro() const;
    void AbreEditor(int op, const QString& titulo);
    // Writes a part's box and lines.
    void Escreve(const QString& parte, const QString& caixa, const QStringList& linhas = {});
    // Each part from its code, as the pickers write it: a code whose row is
    // missing keeps the code (mantemCodigo) or empties the box; the lines
    // stay empty.
    void PoeServidor(const QString& codigo, bool mantemCodigo);
    void PoeCategoria(const QString& codigo, bool mantemCodigo);
    void PoeTipo(const QString& codigo, bool mantemCodigo);
    void PoeFormato(const QString& codigo, bool mantemCodigo);
    void PoeOs(const QString& codigo, bool mantemCodigo);
    void PoeSituacao(const QString& codigo, bool mantemCodigo);
    // The layouts of page 3, printed over the page-7 dataset.
    void ImprimeTermo();
    void ImprimeIntimacao(bool emBranco);
    void ExportaLista(bool excel);

    QList<QLineEdit*> caixas_;
    QList<QList<QLabel*>> linhas_;
    QList<QLabel*> detalhes_;
    QString numeroEditor_;  // the list row loaded into the editor
};

// The window while it exists; empty otherwise.
extern TFrVistorias2* FrVistorias2;
