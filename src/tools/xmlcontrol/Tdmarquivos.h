#pragma once

// The query module of Miraduto: 45 query and data-source pairs on the
// connection module's database and transaction, lent to the windows by the
// query methods and given back by grid, data source, dataset or memo; the
// command routines; and the query methods of the registers and of the stored
// XML register.
//
// Every query method is one entry of a table (its name, error prefix and
// form) run through the shared query frame: the first form raises the prefix
// and the database's message, the second shows that text with the
// statement's numbered lines in the message window first. Codes enter
// statements as whole numbers, keys as text literals, dates through the date
// literal routine; an order text is used only when it names columns of the
// query.

#include "common/ModuloConsulta.h"
#include "tools/xmlcontrol/TInfCadA3TextoXml.h"
#include "ui/FileDialog.h"

#include <QString>
#include <QStringList>

namespace ui {
class DBGrid;
}

namespace miraduto {

class DBMemo;
class Tdmdb;

class Tdmarquivos : public consulta::ModuloConsulta {
public:
    explicit Tdmarquivos(Tdmdb& dmdb);
    ~Tdmarquivos() override;

    // ------------------------------------------------------------ the pool
    void LiberaGrade(ui::DBGrid* grade) { consulta::QueryPool::LiberaGrade(grade); }
    // Detaches the memo from its data source and field; the pair behind it
    // stays busy until it is released.
    void LiberaMemo(DBMemo* memo);

    // ------------------------------------------------------------ commands
    // Through the connection module's command routine; failures pass on.
    void EnviaComandoDb(const QString& sql);
    // The lines as one statement; a failure is shown with the numbered lines
    // and raised as "ERRO ROTINA Tdmarquivosapl::EnviaComandoDb::(
    // TStringList* ): " + line break + message.
    void EnviaComandoDb(const QStringList& lista) override;
    // Retaining commit while the transaction runs.
    void ConfirmaTransacao();

    // The command lines some callers build line by line.
    QStringList ListaComandos;
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};

    // -------------------------------------------- registers of the selection
    ui::DataSource* CsEmpresas(const QString& ignorado = QString());
    ui::DataSource* CsEstabEmpresa(const QString& codEmpresa, const QString& ignorado = QString());
    // By DATA_INICIO, or by the columns of the order text.
    ui::DataSource* CsExerc(const QString& codEstab, const QString& ordem);
    // Whether a period of the establishment overlaps the one from dataInicio
    // to dataFinal (dd/mm/yyyy), both ends included; the period of codigo
    // (the one being altered) is left out when given.
    bool CsExercJaCadastrado(const QString& codEstab, const QString& dataInicio, const QString& dataFinal,
                             const QString& codigo = QString());
    bool EmpresaTemEstab(const QString& codEmpresa);
    bool EmpresaTemExerc(const QString& codEstab);
    // 0: may be deleted; any other number is the reason it may not.
    int MotivoNaoExcluirEmpresa(const QString& codEmpresa);
    int MotivoNaoExcluirEstab(const QString& codEstab);
    int MotivoNaoExcluirExercicio(const QString& codigo);
    // The table's next key, from its key procedure.
    int PegaGenProcedure(const QString& tabela);

    // ------------------------------------------------ stored XML register
    // True when no row of A3_TEXTOXML has that key.
    bool ChaveXmlNaoCadastrada(const QString& chave);
    bool ChaveXmlNaoImportada(const QString& chave) { return ChaveXmlNaoCadastrada(chave); }
    // The row of the key; the empty record when none.
    TInfCadA3TextoXml ObtemDadosA3TextoXml(const QString& chave);
    TInfCadA3TextoXml ObtemDadosTextoXml(const QString& chave) { return ObtemDadosA3TextoXml(chave); }
    // The register grouped by emitter and recipient, recipient and emitter,
    // recipient, emitter, with the number of files of each (QTE).
    ui::DataSource* CsXmlAgrupadoEmitDest(const QString& ordem = QString());
    ui::DataSource* CsXmlAgrupadoDestEmit(const QString& ordem = QString());
    ui::DataSource* CsXmlAgrupadoDest(const QString& ordem = QString());
    ui::DataSource* CsXmlAgrupadoEmit(const QString& ordem = QString());

    // The stored notes (CHAVE, CNPJs, date, year, month) by date of issue;
    // a non-empty flag narrows them to the selected establishment's CNPJ (as
    // emitter or recipient) and to the selected period's year.
    ui::DataSource* AbreCsTextosXmls3(const QString& cnpj, const QString& ano);
    // Every stored note with its text (CHAVE, CNPJs, date, year, month,
    // TEXTO), in no order.
    ui::DataSource* AbreCsTextosXmls();

    // The query method's failure form, by name.
    static consulta::Operacao Forma(const char* metodo);

private:
    Tdmdb& dmdb_;
};

extern Tdmarquivos* dmarquivos;

}  // namespace miraduto
