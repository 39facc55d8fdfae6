#pragma once

// The main program's two database maintenance windows on the shared frame:
// TFrAjustaDbApl on the application database, TFrAjustaDbEmp on the audit
// database of the current service. Both carry the "Atualizar" page's bulk
// operations over the program's data modules.

#include "common/TFrAjustaDb.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class TdmArqOutrosDbs;
class Tdmarquivos;
class Tdmarquivosapl;
class Tdmdbapl;
class Tdmdbemp;
class Tdmoutrodb;

class TFrAjustaDbBrevanton : public TFrAjustaDb {
    Q_OBJECT
public:
    // ------------------------------------------- "Atualizar" page buttons
    // Runs the operation of the page's button of that name (Button9 ...):
    // every button is one row of the operations table, run by this one
    // routine. The confirmations come first; a list naming a table the
    // database lacks is refused, naming it, before anything runs; then every
    // statement of the operation runs in one transaction, committed at the
    // end: a failure changes nothing and names the failing statement.
    void ExecutaOperacao(const QString& botao);
    // The statements the last operation sent, in order.
    QStringList ComandosEnviados;
    // The page's operation buttons by name (nullptr when this window has no
    // such button).
    QPushButton* BotaoAtualizar(const QString& nome) const;
    // The audit query module that empties a table with its generator
    // (dmarquivos unless set) and, for the application window's two buttons
    // that work on the audit database, the audit database module (dmdbemp
    // unless set).
    void AtribuiModulosAuditoria(Tdmdbemp* modulo, Tdmarquivos* consultas);

protected:
    // Puts the page's operation buttons in place.
    TFrAjustaDbBrevanton(bool bancoApl, QWidget* parent);
    // The application query module (application window only).
    virtual Tdmarquivosapl* ConsultasApl() { return nullptr; }
    // The audit database the audit-database operations work on; nullptr
    // when no audit is open.
    virtual fb::Database* BancoAuditoria() = 0;
    Tdmarquivos* ConsultasAuditoria() const;
    Tdmdbemp* moduloAuditoria_ = nullptr;
    Tdmarquivos* consultasAuditoria_ = nullptr;

private:
    void constroiAtualizar();
    struct Execucao;
};

class TFrAjustaDbApl : public TFrAjustaDbBrevanton {
    Q_OBJECT
public:
    explicit TFrAjustaDbApl(QWidget* parent = nullptr);
    ~TFrAjustaDbApl() override;
    // The modules it works through (dmdbapl and dmarquivosapl unless set).
    void AtribuiModulos(Tdmdbapl* modulo, Tdmarquivosapl* consultas);
    void ButtonMontaSqlClick() override;

    // REUNE_NCM page
    void ButtonReuneNcmClick();  // Cria View REUNE_NCM
    void BitBtn18Click();        // Retorna
    void Button27Click();        // Obtem Texto Prévio
    void Button28Click();        // Executa SQL
    void Button29Click();        // Ler Texto TXT
    void Button30Click();        // Salva Texto TXT

    // Import of inspections from another database: the database chosen is
    // opened through dmoutrodb (or the module set here), and everything the
    // page lists comes from it through its own connection.
    void AtribuiOutroDb(Tdmoutrodb* outro);
    void ButtonImportaVistClick();  // Importa Vistorias de outro DB
    // Fills the process list under the filter and shows the process page;
    // an empty order sorts by process number.
    void MostraProcessosVistoria(const QString& ordem);
    // Fills ListBox4 with the other database's tables (only the VIST_ ones
    // while "Tabelas Somente de Vistorias" is ticked).
    void MostraTabelasOutroDb();
    void RadioGroup2Click();
    void BitBtn16Click();  // &Retorna, on either sub-page
    void Button20Click();  // Importa os selecionados abaixo
    void Button21Click();  // Consulta Tabelas
    void CheckBox1Click();
    void ListBox4DblClick();
    // The query module on the other database's connection; refused before
    // a database was opened.
    TdmArqOutrosDbs& ArqOutroDb();
    QStringList ListaTabelasOutroDb;

    ui::PageControl* PageControl1 = nullptr;  // main page, REUNE_NCM page, import page
    QWidget *TabPrincipal = nullptr, *TabReuneNcm = nullptr;
    QPushButton* ButtonImportaVist = nullptr;
    QWidget *TabImporta = nullptr, *TabImportaVist = nullptr, *TabProcessos = nullptr, *TabTabelasOutroDb = nullptr;
    ui::PageControl *PageControl6 = nullptr, *PageControl7 = nullptr;
    QLabel *Label7 = nullptr, *Label6 = nullptr;
    QPushButton *BitBtn16 = nullptr, *BitBtn17 = nullptr, *Button20 = nullptr, *Button21 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* FiltroProcessos = nullptr;  // the radio items, ids 0 to 2
    QCheckBox* CheckBox1 = nullptr;
    QListWidget* ListBox4 = nullptr;
    ui::DBGrid *DBGrid3 = nullptr, *DBGrid13 = nullptr;
    QPushButton* ButtonReuneNcm = nullptr;
    QPushButton *BitBtn18 = nullptr, *Button27 = nullptr, *Button28 = nullptr, *Button29 = nullptr,
                *Button30 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

protected:
    fb::Database& Db() override;
    fb::Transaction& Tr() override;
    bool BancoDisponivel() override;
    void ListaTabelasDb(QStringList& lista) override;
    void ConfirmaTransacao() override;
    qint64 MaxCodigo(const QString& tabela) override;
    void PreparaEntrada() override;
    void AbreGenProcTabela(const QString& tabela) override;
    void LiberaGrades2() override;
    void keyPressEvent(QKeyEvent* event) override;
    Tdmarquivosapl* ConsultasApl() override { return consultas(); }
    fb::Database* BancoAuditoria() override;

private:
    Tdmdbapl* modulo() const;
    Tdmarquivosapl* consultas() const;
    void constroiVistorias();
    void liberaGradesOutroDb();
    Tdmoutrodb* outroDb() const;
    Tdmdbapl* modulo_ = nullptr;
    Tdmarquivosapl* consultas_ = nullptr;
    Tdmoutrodb* outro_ = nullptr;
    std::unique_ptr<TdmArqOutrosDbs> arqOutro_;
};

class TFrAjustaDbEmp : public TFrAjustaDbBrevanton {
    Q_OBJECT
public:
    explicit TFrAjustaDbEmp(QWidget* parent = nullptr);
    ~TFrAjustaDbEmp() override;
    // The module it works through (dmdbemp unless set).
    void AtribuiModulo(Tdmdbemp* modulo);
    void ButtonMontaSqlClick() override;

    QLabel* LabelBanco = nullptr;  // the audit database's full name

protected:
    fb::Database& Db() override;
    fb::Transaction& Tr() override;
    bool BancoDisponivel() override;
    void ListaTabelasDb(QStringList& lista) override;
    void ConfirmaTransacao() override;
    qint64 MaxCodigo(const QString& tabela) override;
    void PreparaEntrada() override;
    fb::Database* BancoAuditoria() override;

private:
    Tdmdbemp* modulo() const;
    Tdmdbemp* modulo_ = nullptr;
};

extern TFrAjustaDbApl* FrAjustaDbApl;
extern TFrAjustaDbEmp* FrAjustaDbEmp;
