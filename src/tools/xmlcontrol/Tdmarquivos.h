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

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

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
    // SaveDialog1 run for a file to write: true with its FileName chosen.
    // A file that exists is replaced only when the user says so; the
    // user's chooser asks that itself, any other chooser is followed by the
    // question "arquivo [name] já existe. Sobreescreve sobre ele?".
    bool EscolheArquivoGravacao();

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
    qint64 PegaGenProcedure(const QString& tabela);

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

    // ------------------------------------------- the tax authority's keys
    // The row of the key among the entries (A1_CHAVESXML_1) or the exits
    // (A2_CHAVESXML_2) keys, whatever its CNPJ and month.
    ui::DataSource* ChaveJaIncluida(const QString& chave);
    ui::DataSource* ChaveJaIncluidaSaida(const QString& chave);
    // The keys of the selected establishment filed under the month and year
    // (the exits: the selected period's year).
    ui::DataSource* AbreCsChaveXmlNao(const QString& mes, const QString& ano);
    ui::DataSource* AbreCsChaveXmlSaidas(const QString& mes);
    // CNPJ, ANO, MES and QTE of the stored keys, narrowed by the CNPJ and the
    // year when given.
    ui::DataSource* CsChavesPegas(const QString& cnpj, const QString& ano);
    ui::DataSource* CsChavesPegasSai(const QString& cnpj, const QString& ano);
    // The keys of one CNPJ, year and month holding the filter anywhere (all
    // of them with an empty filter); the filter is a bound value.
    ui::DataSource* CsRegChavesSefaz(const QString& cnpj, const QString& ano, const QString& mes, const QString& filtro);
    ui::DataSource* CsRegChavesSefazSai(const QString& cnpj, const QString& ano, const QString& mes,
                                        const QString& filtro);
    // The twelve rows of A4_TOT_CHAVES_SEFAZ of the selected establishment
    // and period year, made with QUANTIDADE 0 where missing.
    void CriaRegsTotaisChavesSefaz();
    // The typed totals (after CriaRegsTotaisChavesSefaz), narrowed by the
    // CNPJ and the year when given.
    ui::DataSource* CsTotaisChavesSefaz(const QString& cnpj, const QString& ano);

    // ------------------------------------ the tax authority's spreadsheets
    ui::DataSource* ChaveJaIncluidaEntradaPlanSefaz(const QString& chave);
    ui::DataSource* ChaveJaIncluidaSaidaPlanSefaz(const QString& chave);
    // The rows of the selected establishment issued in the year and month
    // (each left out when empty), by DATA_EMISSAO or the order text.
    ui::DataSource* CsPlanilhaSefazEntradas(const QString& ano, const QString& mes, const QString& ordem);
    ui::DataSource* CsPlanilhaSefazSaidas(const QString& ano, const QString& mes, const QString& ordem);

    // ------------------------------------------ work-performance comparison
    // Per CNPJ, year and month: the spreadsheets' rows, the stored files as
    // emitter and as recipient, their sum (A), the entries keys (B), the
    // typed total (C) and the differences A-B, A-C, B-C; narrowed by the
    // CNPJ and the year when given; its text kept in "aaaaaaaa.txt" in the
    // temporary folder.
    ui::DataSource* CsResumoXmlRegs(const QString& cnpj, const QString& ano);

    // -------------------------------------------------- divergence lists
    // The stored files of the CNPJ as emitter or as recipient in the year
    // and month, narrowed by a key fragment (a bound value) when given.
    ui::DataSource* CsRegXmlEmit(const QString& cnpj, const QString& ano, const QString& mes, const QString& fragmento);
    ui::DataSource* CsRegXmlDest(const QString& cnpj, const QString& ano, const QString& mes, const QString& fragmento);
    // Stored files whose key is not among the entries keys; each argument
    // may be empty (no restriction). The twelve typed-total rows of the
    // selection are made first.
    ui::DataSource* CsXmlsSemChavesSefaz(const QString& cnpj, const QString& ano, const QString& fragmento);
    // Entries keys without a stored file, by key or the order text; the same
    // rows made first.
    ui::DataSource* CsChavesSemXml(const QString& cnpj, const QString& ano, const QString& mes, const QString& fragmento,
                                   const QString& ordem);
    // The spreadsheet rows of the CNPJ (issued in the year and month when
    // given) without a stored file, or all of them with the stored key
    // beside, by issue date or the order text.
    ui::DataSource* CsPlanSefazENTSemArqXml(const QString& cnpj, const QString& ano, const QString& mes, bool todos,
                                            const QString& ordem);
    ui::DataSource* CsPlanSefazSAISemArqXml(const QString& cnpj, const QString& ano, const QString& mes, bool todos,
                                            const QString& ordem);

    // ------------------------------------------------ consultation page
    // The entries keys counted per CNPJ; per year of one CNPJ; per month of
    // one CNPJ and year.
    ui::DataSource* AgrupadoXmls();
    ui::DataSource* AgrupadoXmlsCnpj(const QString& cnpj);
    ui::DataSource* AgrupadoXmlsCnpjAno(const QString& cnpj, const QString& ano);
    // Every period with its establishment and company; ordered by the
    // result column of that position (from 1) when coluna is given, else by
    // start date, company name and establishment.
    ui::DataSource* CsClientesCadastrados(int coluna = 0);
    // The name of the company of the first establishment (by CODIGO) of the
    // CNPJ; empty when no establishment has it.
    QString NomeEmpresaDoCnpj(const QString& cnpj);

    // ------------------------------------------- stored XML list, downloads
    // Every column of the stored notes by issue date, narrowed by the
    // selected establishment's CNPJ (emitter or recipient) and the selected
    // period's year when their flags are not empty, and by a key fragment
    // (a bound value) when given.
    ui::DataSource* AbreCsTextosXmls2(const QString& cnpj, const QString& ano, const QString& fragmento);
    // The notes of one month of the selected year issued by (Emit) or sent to
    // (Dest) the selected establishment, by issue date and key, without the
    // text.
    ui::DataSource* AbreCsXmlsEmitMes(const QString& mes);
    ui::DataSource* AbreCsXmlsDestMes(const QString& mes);
    // The key and stored bytes of each row of the lists above, in their
    // order, read once forward only.
    using LeTextoXml = std::function<void(const QString& chave, const QByteArray& texto)>;
    void LeTextosXmls2(const QString& cnpj, const QString& ano, const QString& fragmento, const LeTextoXml& le);
    void LeXmlsMes(bool destinatario, const QString& mes, const LeTextoXml& le);

    // ------------------------------------------------ XML type survey
    // Every column of A101_TIPOS_XMLS narrowed by the condition (a fixed
    // text of the caller, never outside input) when given, by NODE0, NODE1
    // or by the columns of the order text.
    ui::DataSource* CsTiposXmls(const QString& condicao, const QString& ordem);

    // ------------------------------------------ download of a CNPJ's notes
    struct TextoXmlCnpj {
        QString chave;
        qint64 cnpjEmit = 0;
        qint64 cnpjDest = 0;
        int ano = 0;
        int mes = 0;
        QByteArray texto;  // as stored
    };
    // The stored notes the CNPJ issued or received, by issue date and key,
    // read once forward only, each text read from the database only when
    // its row is handed to le. A failure is shown with the statement's lines
    // and raised as "erro rotina dmarquivos2::AbreCsTextosXmls:" and a line
    // break before the message; the rows handed before it stay handled.
    void LeTextosXmlsCnpj(qint64 cnpj, const std::function<void(const TextoXmlCnpj&)>& le);

    // The query method's failure form, by name.
    static consulta::Operacao Forma(const char* metodo);

private:
    Tdmdb& dmdb_;
};

extern Tdmarquivos* dmarquivos;

}  // namespace miraduto
