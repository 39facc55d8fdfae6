#pragma once

// Miraduto's period record (A03_PERIODO) and its current service: the
// company, establishment and period chosen, the drives kept beside them in
// the settings file, and the texts, folder and database names derived from
// them (shown to the user; nothing opens them).

#include "tools/xmlcontrol/Classe_tinfempresa.h"

#include <QString>
#include <QStringList>

class QTableWidget;
namespace fb {
class Query;
}

namespace miraduto {

class TInfExerc : public records::Registro<TInfExerc, 0> {
public:
    static const records::Colunas<TInfExerc>& Colunas();
    // True after a load (or when the settings name a period).
    bool Valido() const { return ok; }
    // Reads CODIGO as a whole number and the rest as texts; a failure is
    // raised as "ERRO ROTINA TInfExerc::CarregaDados: " + its message, the
    // flag as it was. True.
    bool CarregaDados(const fb::Query& q);
    bool CarregaDados(const fb::Query* q) { return CarregaDados(*q); }

    // Each raises "erro rotina TInfExerc::StringAno --> DATAINICIO ()
    // está vazia" (DATAFIM for DataFim) when its date is empty. A start that
    // is no date gives the year -1 after the date routine's message.
    QString StringAno() const;
    int Ano() const;
    int Mes() const;
    QString DataInicio() const;
    QString DataFim() const;

    int CODIGO = 0;
    QString CODESTAB;
    QString DATAINICIO;
    QString DATAFIM;
    QString DESCRICAO;

private:
    void ExigeInicio() const;
};

class TInfServico {
public:
    TInfServico();
    // The drives become the program drive, the records are cleared, the
    // counter 0, the lists empty, Definido false; Host stays.
    void Limpa();
    void Copia(const TInfServico& o);

    // Load one row each; return Definido.
    bool CarregaEmpresa(const fb::Query& q);
    bool CarregaEstab(const fb::Query& q);
    bool CarregaExercicio(const fb::Query& q);

    // The eleven keys of the settings file, read or written in their order.
    void RestauraIniServico();
    void SalvaIniServico();
    void GravaIni(const QString& secao, const QString& chave, const QString& valor);
    QString LeIni(const QString& secao, const QString& chave, const QString& padrao) const;

    QString TextoServico() const;
    QString TextoEnderecoEstab() const { return Estab.TextoEndereco(); }
    // "nulo" when ParamApl holds no VERSAO_APL value.
    QString VersaoBancoApl() const;
    QString VersaoBancoEmp() const;
    bool ServidorLocal() const;
    QString NomeServidor() const;

    QString StringAno() const;
    QString StringMes() const;
    QString StringAnoMes() const;
    QString NomeDirAno() const;
    QString DiretorioBase() const;
    QString DiretorioEmpresa() const;
    QString DiretorioExercicio() const;
    QString DirBancoDadosEmpresa() const { return DiretorioEmpresa(); }
    QString NomeArquivoBancoDadosEmp() const;
    QString NomeBancoDadosEmpSemHost() const;
    QString NomeBancoDadosEmpresa() const;

    // The whole service in 22 label and value rows; true. A value that
    // raises stops the filling after its label.
    bool MostraEmGrade(QTableWidget* grade) const;
    // Company, establishment and period in 10 rows.
    void MostraResumoEmGrade(QTableWidget* grade) const;

    QString DrivePadrao;
    QString DriveAplicacao;
    QString DriveEmpresa;
    QStringList ParamApl;
    QStringList ParamEmp;
    TInfEmpresa Empresa;
    TInfEstab Estab;
    TInfExerc Exerc;
    QString Host;
    int ContadorServico = 0;
    bool Definido = false;
};

// The drive part of the program folder ("C:" on Windows; empty where paths
// have no drive).
QString DrivePrograma();

// The current service of the whole run.
extern TInfServico ServicoAtual;

}  // namespace miraduto
