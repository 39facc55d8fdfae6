#pragma once

#include "records/Geralbrevanton_0.h"
#include "records/TInfEmpresa.h"
#include "records/TInfEstab.h"
#include "records/TInfExerc.h"

#include "fb/Query.h"

#include <QString>
#include <QStringList>

class QTableWidget;
namespace ini {
class IniFile;
}

// The audit in hand: company, establishment, exercise, the establishment's
// two service orders, and what follows from them (audit database folder and
// file, server, title text), with the application database's parameter rows
// of groups 1 and 2 as "NOME=VALOR" lines.
class TInfServico {
public:
    TInfServico();
    TInfServico(const TInfServico& o);
    TInfServico& operator=(const TInfServico& o) { return Copia(o); }

    QStringList ParamApl;  // group 1
    QStringList ParamEmp;  // group 2
    TInfEmpresa Empresa;
    TInfEstab Estab;
    TInfExerc Exerc;
    TInfOrdServ1 OrdServ1;
    TInfOrdServ2 OrdServ2;
    QString PeriodoAnos;
    bool Definido = false;

    void Limpa();
    TInfServico& Copia(const TInfServico& o);
    bool ServicoValido();

    bool CarregaEmpresa(const fb::Query& ds);
    bool CarregaEmpresaPorCnpj(const fb::Query& ds);
    bool CarregaEstab(const fb::Query& ds);
    bool CarregaExercicio(const fb::Query& ds);
    void AtribuiPeriodoAnos(const QString& anos) { PeriodoAnos = anos; }
    void AtribuiHost(const QString& host) { host_ = host; }

    QString TextoServico() const;
    QString TextoPeriodo() const;
    QString TextoEnderecoEstab() const { return Estab.TextoEndereco(); }
    void Descreve(QStringList& lista) const;
    void MostraEmGrade(QTableWidget* grade) const;
    // The audit workbench's service grid: titles 256 pixels wide, values
    // 700, one row per item (company, audit database, registration,
    // establishment, exercise, address, phone, years, service orders).
    void MostraDadosEmGrade(QTableWidget* grade) const;
    void MostraResumoEmGrade(QTableWidget* grade) const;

    QString VersaoAplPrevista() const { return versaoAplPrevista_; }
    QString VersaoEmpPrevista() const { return versaoEmpPrevista_; }
    QString NomeParamVersaoApl() const { return nomeParamVersaoApl_; }
    QString NomeParamVersaoEmp() const { return nomeParamVersaoEmp_; }
    QString VersaoBancoApl() const;
    QString VersaoBancoEmp() const;
    bool VersaoAplDifere() const { return VersaoAplPrevista() != VersaoBancoApl(); }

    // Loads ParamApl from PARAMETROS rows (group 1 only, first row of a name
    // wins, names compared without regard to case); the dataset stays open.
    bool CarregaParametrosApl(fb::Query& ds);
    // Loads ParamEmp from the rows of group 2 and closes the dataset.
    bool CarregaParametrosEmp(fb::Query& ds);
    // Write the lines of ParamApl (group 1) or ParamEmp (group 2) to
    // PARAMETROS through the command's database and transaction, in one unit
    // of work: each line whose name is new or whose value changed since the
    // list was loaded (every line when it was not loaded from the table)
    // replaces the rows of its name in the group (any letter case); rows of
    // other names stay as they are, so nothing another connection wrote
    // meanwhile is lost. An empty value is stored as the empty text. On a
    // failure nothing is written and the error is raised again.
    void GravaParametrosApl(fb::Query& sql);
    bool GravaParametrosEmp(fb::Query& sql);
    // Every line of ParamApl written as group 1 of another database's
    // PARAMETROS (the audit database keeps a copy), the same way, leaving
    // alone the record of what the application database holds, so that its
    // own write still finds the changes.
    void CopiaParametrosApl(fb::Query& sql);
    // The same for ParamEmp as group 2: the audit database's copy of the
    // company parameters.
    void CopiaParametrosEmp(fb::Query& sql);
    void EnviaComandoDb(fb::Query& sql, const QString& texto);
    void ConfirmaTransacao(fb::Query& sql);

    // Folders and the audit database (the naming rules of Geralbrevanton_4).
    QString DiretorioDadosAplicacao() const;
    QString CnpjSemFilial() const;
    QString CnpjBase() const;
    QString CnpjCompleto15() const;
    QString PastaEmpresa() const;
    QString AnoExercicio() const;
    QString PastaAno() const;
    QString PastaExercicio() const;
    QString DirBancoDadosEmpresa() const;
    QString NomeArquivoBancoDadosEmp() const;
    QString NomeBancoDadosEmpSemHost() const;
    bool LocalHost() const;
    // "LOCALHOST" when local, else the server as stored.
    QString Host() const;
    // The server text as it was given.
    QString HostArmazenado() const { return host_; }
    QString NomeBancoDadosEmpresa() const;

    // The last selection and the drive settings, from and to the settings
    // file (nullptr: "objeto INI não inicializado").
    bool RestauraIniServico(ini::IniFile* ini);
    void SalvaIniServico(ini::IniFile* ini) const;

private:
    void gravaParametros(fb::Query& sql, int grupo, const QStringList& lista, QStringList& gravados);

    QString versaoEmpPrevista_;
    QString versaoAplPrevista_;
    QString nomeParamVersaoApl_;
    QString nomeParamVersaoEmp_;
    QString host_;
    // The lines as last read from or written to the table.
    QStringList paramAplGravados_;
    QStringList paramEmpGravados_;
    bool paramAplLidos_ = false;
    bool paramEmpLidos_ = false;
};

// The current service of the program.
extern TInfServico servico;
