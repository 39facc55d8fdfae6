/*
 * Builds a wholesaler's year of documents and adds the written files up again, so that a benchmark
 * can compare its results to the cent. GeraAno writes the NF-e XML and GeraSintegra the
 * fixed-position records of the same notes; both call Nota, which derives a note from its number
 * alone, so the two agree when given the same count. GeraEcf writes a separate set of till
 * coupons. SomaArquivos, SomaSintegra and SomaEcf read only what is on disk, not totals kept while
 * writing. Money stays in whole cents, with no floating point.
 */
#include "AnoAtacadista.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace anoatacadista {

// SomaArquivos tells purchases from sales by comparing this with the CNPJ of each note's dest and
// emit. Its last two digits, 81, are the ones ComDigitosCnpj gives for 112223330001.
const char* const kCnpjEstab = "11222333000181";
const char* const kInscricaoEstab = "290000001";
// Has to equal kSede.uf, and kUfSemRota has to equal kAcre.uf: Nota writes the state from those
// tables, while SomaArquivos classifies the note by these constants.
const char* const kUfSede = "QZ";
const char* const kUfSemRota = "AC";
const char* const kPastaEntradas = "entradas";
const char* const kPastaSaidas = "saidas";

namespace {

// ---------------------------------------------------------------- numbers

// A fixed sequence of numbers from a seed (splitmix64).
uint64_t Mistura(uint64_t x) {
    // Unsigned arithmetic wraps by definition, so the same x gives the same number on every
    // platform and the files can be generated again identically.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The two check digits of a CNPJ of twelve digits.
std::string ComDigitosCnpj(const std::string& doze) {
    // Weights run 2 to 9 from the right and start again at 2; the second round includes the digit
    // the first one added. For 112223330001 the first sum is 102, remainder 3, digit 8; the second
    // is 120, remainder 10, digit 1, which gives the ending 81.
    std::string s = doze;
    for (int volta = 0; volta < 2; ++volta) {
        const int n = int(s.size());
        int soma = 0, peso = 2;
        for (int i = n - 1; i >= 0; --i) {
            soma += (s[size_t(i)] - '0') * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int r = soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
        s += char('0' + (r < 2 ? 0 : 11 - r));
    }
    return s;
}

// The check digit of an access key of 43 digits.
char DigitoChave(const std::string& chave) {
    // Same weights as in ComDigitosCnpj, but a single round; here the 10 and 11 are caught after
    // the subtraction.
    int soma = 0, peso = 2;
    for (int i = int(chave.size()) - 1; i >= 0; --i) {
        soma += (chave[size_t(i)] - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return char('0' + (d >= 10 ? 0 : d));
}

// Pads but never cuts: Zeros(7, 3) is "007", while a value wider than largura comes out longer and
// shifts whatever follows it. In the SINTEGRA and ECF files the length check in grava stops such a
// record.
std::string Zeros(int64_t v, int largura) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", largura, static_cast<long long>(v));
    return b;
}

// Writes an integer count of 10^-casas units as a decimal: Casas(12345, 2) is "123.45". The sign
// is taken off first because v / div loses it when the whole part is zero: -5 with two places has
// to give "-0.05".
std::string Casas(int64_t v, int casas) {
    const bool negativo = v < 0;
    if (negativo) v = -v;
    int64_t div = 1;
    for (int i = 0; i < casas; ++i) div *= 10;
    std::string s = std::to_string(v / div);
    if (casas > 0) s += '.' + Zeros(v % div, casas);
    return negativo ? '-' + s : s;
}

// ------------------------------------------------------------ the parties

struct Estado {
    // cuf opens the access key and fills cUF; cmun is the municipality code in the address and in
    // cMunFG.
    const char* uf;
    const char* cuf;
    const char* municipio;
    const char* cmun;
};
constexpr Estado kSede{"QZ", "17", "CAPITAL", "1721000"};
// The order matters: EstadoFornecedor picks by s % 5, so every fifth supplier is in the home
// state, and EstadoCliente takes PE by its index 3.
constexpr Estado kEstados[] = {{"SP", "35", "SAO PAULO", "3550308"},
                               {"MG", "31", "BELO HORIZONTE", "3106200"},
                               {"RS", "43", "PORTO ALEGRE", "4314902"},
                               {"PE", "26", "RECIFE", "2611606"},
                               kSede};
constexpr Estado kAcre{"AC", "12", "RIO BRANCO", "1200401"};

// Supplier s: the last one is in AC, the others go round the states.
const Estado& EstadoFornecedor(int s) {
    return s == kFornecedores - 1 ? kAcre : kEstados[s % 5];
}
// Five fixed digits, three of the number and 0001 make the twelve that ComDigitosCnpj completes,
// so s has to stay below 1000. The different prefix in CnpjCliente keeps a supplier and a customer
// of the same number apart.
std::string CnpjFornecedor(int s) { return ComDigitosCnpj("44555" + Zeros(s, 3) + "0001"); }
// Customer c: one in ten in PE, the others in the home state.
const Estado& EstadoCliente(int c) { return c % 10 == 0 ? kEstados[3] : kSede; }
std::string CnpjCliente(int c) { return ComDigitosCnpj("55666" + Zeros(c, 3) + "0001"); }

// The rate of a note from one state to another.
int Aliquota(const Estado& de, const Estado& para) {
    // Tested first, so a sale within one state gets 17 whatever the state. Otherwise the origin
    // decides: SP, MG and RS send at 7, the others at 12, as for a sale from the home state to PE.
    if (std::strcmp(de.uf, para.uf) == 0) return 17;
    for (const char* sete : {"SP", "MG", "RS"})
        if (std::strcmp(de.uf, sete) == 0) return 7;
    return 12;
}

// NCM k of the year: a chapter of real goods and six digits of its own.
std::string Ncm(int k) {
    static const char* const kCapitulos[] = {"04", "09", "10", "11", "15", "16", "17", "19", "20", "21", "22",
                                             "33", "34", "39", "48", "61", "62", "64", "84", "85", "94", "95"};
    // For k = 23 the chapter is "09" and the rest 10000 + 1010 + 20 = 11030, so the code is
    // 09011030. Two k of the same chapter differ in k / 22, and the step of 1010 is larger than
    // the 60 the last term can reach, so codes do not repeat.
    return std::string(kCapitulos[k % 22]) + Zeros(10000 + (k / 22) * 1010 + (k % 7) * 10, 6);
}

std::string Endereco(const char* grupo, const Estado& e) {
    return std::string("<") + grupo + "><xLgr>RUA DO COMERCIO</xLgr><nro>10</nro><xBairro>CENTRO</xBairro><cMun>" +
           e.cmun + "</cMun><xMun>" + e.municipio + "</xMun><UF>" + e.uf + "</UF><CEP>77000000</CEP><cPais>1058"
           "</cPais><xPais>BRASIL</xPais></" + grupo + ">";
}

// The date of day d of the year (0 for 1 January) as yyyy-mm-dd.
std::string Data(int d) {
    // February has 28 days, so kAno has to be a common year. d must lie within 0 and 364, since a
    // larger one would run past the table. Day 73 loses 31 and 28, leaving 14 in the third month:
    // 15 March.
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int mes = 0;
    while (d >= kDias[mes]) d -= kDias[mes++];
    return std::to_string(kAno) + '-' + Zeros(mes + 1, 2) + '-' + Zeros(d + 1, 2);
}

// One generated note in both its forms: GeraAno uses nome, texto and entrada, GeraSintegra only
// sintegra.
struct Documento {
    std::string nome, texto;
    bool entrada;
    // The note's records 50 and 54 of the year's SINTEGRA file.
    std::vector<std::string> sintegra;
};

// A SINTEGRA field: text to the left in n places, a number to the right.
std::string Campo(const std::string& t, size_t n) { return (t + std::string(n, ' ')).substr(0, n); }
std::string Num(int64_t v, int n) { return Zeros(v, n); }

// Note n of the year.
Documento Nota(int n) {
    // All the choices below are taken from h, and h from n alone. Any note can therefore be
    // rebuilt by itself, in any order, without state shared between calls.
    const uint64_t h = Mistura(uint64_t(n) * 7919u + 17u);
    const bool entrada = n % 5 < 2;
    // Two of each five notes are entries, so n = 5 is entry 2 and n = 6 entry 3. One entry in 250
    // is late; the first is entry 249, which is n = 621.
    const int ordemEntrada = (n / 5) * 2 + n % 5;  // entries counted from 0
    const bool tardia = entrada && ordemEntrada % 250 == 249;
    int fornecedor = int(h % kFornecedores);
    // A late note is moved away from the supplier in AC, because SomaArquivos tests for the state
    // without a route first and would count the note there instead of among those arriving after
    // the year.
    if (tardia && fornecedor == kFornecedores - 1) fornecedor = 0;
    const int cliente = int((h >> 16) % kClientes);
    const Estado& emitente = entrada ? EstadoFornecedor(fornecedor) : kSede;
    const Estado& destino = entrada ? kSede : EstadoCliente(cliente);
    const std::string cnpjEmit = entrada ? CnpjFornecedor(fornecedor) : std::string(kCnpjEstab);
    const std::string cnpjDest = entrada ? std::string(kCnpjEstab) : CnpjCliente(cliente);
    // Entries by 27 December but the late ones, on 31 December.
    const int dia = tardia ? 364 : int((h >> 24) % (entrada ? 361 : 365));
    const std::string data = Data(dia);
    const int numero = n + 1;
    // Gives the 43 digits DigitoChave expects: state 2, year and month 4, CNPJ 14, model and
    // series 5, number 9, emission type 1, code 8. The code therefore starts at offset 35 and the
    // check digit sits at 43, where the XML below takes them from.
    const std::string chave0 = std::string(emitente.cuf) + std::to_string(kAno % 100) + data.substr(5, 2) + cnpjEmit +
                               "55001" + Zeros(numero, 9) + "1" + Zeros(int64_t(h % 100000000), 8);
    const std::string chave = chave0 + DigitoChave(chave0);
    const int aliquota = Aliquota(emitente, destino);
    const bool interna = std::strcmp(emitente.uf, destino.uf) == 0;
    // Entries carry 5102 or 6102 as well, because the note is the supplier's own sale document.
    const std::string cfop = interna ? "5102" : "6102";

    std::string s;
    s.reserve(9000);
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
         "<NFe><infNFe Id=\"NFe" + chave + "\" versao=\"4.00\"><ide><cUF>" + emitente.cuf + "</cUF><cNF>" +
         chave.substr(35, 8) + "</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod><serie>1</serie><nNF>" +
         std::to_string(numero) + "</nNF><dhEmi>" + data + "T10:00:00-03:00</dhEmi><tpNF>1</tpNF><idDest>" +
         (interna ? "1" : "2") + "</idDest><cMunFG>" + emitente.cmun + "</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis>"
         "<cDV>" + chave.substr(43, 1) + "</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal>"
         "<indPres>9</indPres><procEmi>0</procEmi><verProc>ERP</verProc></ide>";
    s += "<emit><CNPJ>" + cnpjEmit + "</CNPJ><xNome>" +
         (entrada ? "FORNECEDOR " + std::to_string(fornecedor) + " LTDA" : std::string("ATACADO DO ANO LTDA")) +
         "</xNome>" + Endereco("enderEmit", emitente) + "<IE>" +
         (entrada ? "11" + Zeros(fornecedor, 7) : std::string(kInscricaoEstab)) + "</IE><CRT>3</CRT></emit>";
    s += "<dest><CNPJ>" + cnpjDest + "</CNPJ><xNome>" +
         (entrada ? std::string("ATACADO DO ANO LTDA") : "CLIENTE " + std::to_string(cliente) + " SA") + "</xNome>" +
         Endereco("enderDest", destino) + "<indIEDest>1</indIEDest><IE>" +
         (entrada ? std::string(kInscricaoEstab) : "22" + Zeros(cliente, 7)) + "</IE></dest>";
    int64_t totProd = 0, totBc = 0, totIcms = 0;
    // Per rate: value, base, ICMS and exempt value of the note's record 50.
    std::map<int, std::array<int64_t, 4>> porAliquota;
    const std::string parte = entrada ? cnpjEmit : cnpjDest;
    const std::string ieParte = entrada ? "11" + Zeros(fornecedor, 7) : "22" + Zeros(cliente, 7);
    // These 29 characters follow the record type in every record 54 of the note. The number field
    // has six places, hence the modulo.
    const std::string chaveSintegra = parte + "55" + Campo("1", 3) + Num(numero % 1000000, 6) + cfop;
    // Collected apart because the note's records 50, whose totals are known only after the last
    // item, are written before them.
    std::vector<std::string> registros54;
    for (int i = 0; i < kItensPorNota; ++i) {
        // Mixed again for each item, so quantities vary within a note. Products instead step
        // evenly from h: in an entry the step of 7 has no factor in common with 50, so a
        // supplier's products repeat only after 50 items.
        const uint64_t hi = Mistura(h + uint64_t(i));
        // Each supplier sells 50 products of its own; the wholesaler sells
        // all of them. No product twice in a note.
        const int produto = entrada ? fornecedor * (kProdutos / kFornecedores) + int((h + uint64_t(i) * 7) % 50)
                                    : int((h + uint64_t(i) * 301) % kProdutos);
        const int64_t qtd = 1 + int64_t(hi % 48);
        // In cents. A sale costs 30% more than the purchase of the same product, with fractions of
        // a cent dropped: product 3 is bought at 211 and sold at 211 * 13 / 10 = 274.
        const int64_t unitario = (100 + (produto * 37) % 9000) * (entrada ? 10 : 13) / 10;
        const int64_t vprod = qtd * unitario;
        // One product in ten goes out without ICMS.
        const bool isenta = !entrada && produto % 10 == 0;
        // Rounded half up to the cent for each item: 274 at 17% is 46.58 and becomes 47. The
        // note's total adds up these rounded amounts; rounding the total instead could differ from
        // the items by some cents.
        const int64_t vicms = isenta ? 0 : (vprod * aliquota + 50) / 100;
        totProd += vprod;
        if (!isenta) totBc += vprod;
        totIcms += vicms;
        std::array<int64_t, 4>& r50 = porAliquota[isenta ? 0 : aliquota];
        // The four places are value, base, ICMS and exempt value. An exempt item adds to the first
        // and the last only, so value always equals base plus exempt.
        r50[0] += vprod;
        r50[1] += isenta ? 0 : vprod;
        r50[2] += vicms;
        r50[3] += isenta ? vprod : 0;
        // Position is all that identifies a field here: the item's value begins at 63, where
        // SomaSintegra reads it. The quantity is in thousandths, the rate in hundredths of a
        // percent.
        registros54.push_back("54" + chaveSintegra + (isenta ? "040" : "000") + Num(i + 1, 3) +
                              Campo("P" + Zeros(produto, 4), 14) + Num(qtd * 1000, 11) + Num(vprod, 12) + Num(0, 12) +
                              Num(isenta ? 0 : vprod, 12) + Num(0, 12) + Num(0, 12) + Num(isenta ? 0 : aliquota * 100, 4));
        // The exempt group has no vBC, pICMS or vICMS; SomaArquivos counts them as zero when they
        // are absent.
        const std::string icms =
            isenta ? std::string("<ICMS40><orig>0</orig><CST>40</CST></ICMS40>")
                   : "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>" + Casas(vprod, 2) + "</vBC><pICMS>" +
                         std::to_string(aliquota) + ".00</pICMS><vICMS>" + Casas(vicms, 2) + "</vICMS></ICMS00>";
        s += "<det nItem=\"" + std::to_string(i + 1) + "\"><prod><cProd>P" + Zeros(produto, 4) +
             "</cProd><cEAN/><xProd>MERCADORIA " + Zeros(produto, 4) + "</xProd><NCM>" + Ncm(produto % kNcms) +
             "</NCM><CFOP>" + cfop + "</CFOP><uCom>UN</uCom><qCom>" + Casas(qtd * 10000, 4) + "</qCom><vUnCom>" +
             Casas(unitario, 2) + "</vUnCom><vProd>" + Casas(vprod, 2) + "</vProd><cEANTrib/><uTrib>UN</uTrib><qTrib>" +
             Casas(qtd * 10000, 4) + "</qTrib><vUnTrib>" + Casas(unitario, 2) + "</vUnTrib><indTot>1</indTot></prod>"
             "<imposto><ICMS>" + icms + "</ICMS></imposto></det>";
    }
    // vNF repeats vProd because freight, insurance, discount and the other charges are all written
    // as zero.
    s += "<total><ICMSTot><vBC>" + Casas(totBc, 2) + "</vBC><vICMS>" + Casas(totIcms, 2) +
         "</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>" + Casas(totProd, 2) +
         "</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI>"
         "<vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>" + Casas(totProd, 2) +
         "</vNF></ICMSTot></total><transp><modFrete>0</modFrete></transp></infNFe></NFe>"
         "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>" + chave + "</chNFe><nProt>1" +
         Zeros(numero, 14) + "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
         "</protNFe></nfeProc>";
    std::vector<std::string> sintegra;
    // One record 50 for each rate, in ascending order, so a sale with both exempt and taxed items
    // has two, the exempt one first. The value starts at position 57 and the ICMS at 83, which
    // SomaSintegra relies on.
    for (const auto& [taxa, v] : porAliquota)
        sintegra.push_back("50" + parte + Campo(ieParte, 14) + data.substr(0, 4) + data.substr(5, 2) + data.substr(8, 2) +
                           (entrada ? emitente.uf : destino.uf) + "55" + Campo("1", 3) + Num(numero % 1000000, 6) + cfop +
                           (entrada ? "T" : "P") + Num(v[0], 13) + Num(v[1], 13) + Num(v[2], 13) + Num(v[3], 13) +
                           Num(0, 13) + Num(taxa * 100, 4) + "N");
    sintegra.insert(sintegra.end(), registros54.begin(), registros54.end());
    return {chave + "-nfe.xml", std::move(s), entrada, std::move(sintegra)};
}

// ------------------------------------------------------------ the reading

// An amount as the XML writes it ("123.4") in units of 10^-casas; throws
// on anything but digits and one point.
int64_t Numero(const char* t, int casas, const std::string& onde) {
    // Whole and fractional digits are gathered separately as integers, so no cent is lost to
    // binary fractions. A sign or a blank is refused like any other character, which also exposes
    // a fixed-position field read from the wrong place.
    int64_t inteiro = 0, fracao = 0;
    int digitosFracao = 0;
    bool ponto = false, algum = false;
    for (const char* p = t; *p; ++p) {
        if (*p == '.' && !ponto) {
            ponto = true;
        } else if (*p >= '0' && *p <= '9') {
            algum = true;
            if (!ponto) {
                inteiro = inteiro * 10 + (*p - '0');
            } else if (digitosFracao < casas) {
                fracao = fracao * 10 + (*p - '0');
                // Decimals beyond casas pass only when they are zeros: with two places "5.100" is
                // 510 and "5.105" throws rather than being rounded.
                ++digitosFracao;
            } else if (*p != '0') {
                throw std::runtime_error("more decimals than expected in " + onde + ": " + t);
            }
        } else {
            throw std::runtime_error("not a number in " + onde + ": " + t);
        }
    }
    if (!algum) throw std::runtime_error("empty number in " + onde);
    // Fills up missing decimals: "123.4" with two places has fracao 4, which becomes 40, and the
    // result is 12340.
    for (; digitosFracao < casas; ++digitosFracao) fracao *= 10;
    int64_t escala = 1;
    for (int i = 0; i < casas; ++i) escala *= 10;
    return inteiro * escala + fracao;
}

pugi::xml_node Filho(pugi::xml_node n, const char* nome, const std::string& arquivo) {
    pugi::xml_node f = n.child(nome);
    // pugixml returns an empty node for a missing child, and its text reads as "". Throwing here
    // names the file and the element instead of letting the empty text travel on.
    if (!f) throw std::runtime_error(arquivo + ": no <" + nome + "> in <" + n.name() + ">");
    return f;
}

}  // namespace

// A field added to Soma has to be added here and in operator-= alike, or EntradasNoAno and the
// totals would leave it out.
Soma& Soma::operator+=(const Soma& o) {
    notas += o.notas;
    itens += o.itens;
    vprod += o.vprod;
    vbc += o.vbc;
    vicms += o.vicms;
    qtd += o.qtd;
    return *this;
}

Soma& Soma::operator-=(const Soma& o) {
    notas -= o.notas;
    itens -= o.itens;
    vprod -= o.vprod;
    vbc -= o.vbc;
    vicms -= o.vicms;
    qtd -= o.qtd;
    return *this;
}

Soma Totais::EntradasNoAno() const {
    // Subtracting both is right because SomaArquivos puts a note into semRota or into aposAno,
    // never into both.
    Soma s = entradas;
    s -= semRota;
    s -= aposAno;
    return s;
}

// Returns the paths in the order of the notes. The folders are not emptied, so files of an
// earlier, larger run stay there; the returned list names those of this run alone.
std::vector<std::string> GeraAno(const std::string& pasta, int notas) {
    namespace fs = std::filesystem;
    const fs::path entradas = fs::path(pasta) / kPastaEntradas, saidas = fs::path(pasta) / kPastaSaidas;
    fs::create_directories(entradas);
    fs::create_directories(saidas);
    std::vector<std::string> arquivos;
    arquivos.reserve(size_t(notas));
    for (int n = 0; n < notas; ++n) {
        const Documento d = Nota(n);
        const fs::path caminho = (d.entrada ? entradas : saidas) / d.nome;
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f.write(d.texto.data(), std::streamsize(d.texto.size()));
        // Covers a file that could not be opened as well as a write that failed, since the stream
        // keeps its error state.
        if (!f) throw std::runtime_error("cannot write " + caminho.string());
        arquivos.push_back(caminho.string());
    }
    return arquivos;
}

// Builds the notes again instead of reading the XML, so notas has to be the number given to
// GeraAno for the two to describe the same year. The records go out as 10, 11, each note's 50 and
// 54, the products' 75 and the closing 90.
std::string GeraSintegra(const std::string& pasta, int notas) {
    namespace fs = std::filesystem;
    fs::create_directories(pasta);
    const fs::path caminho = fs::path(pasta) / ("SINTEGRA_" + std::to_string(kAno) + ".TXT");
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    int64_t linhas = 0;
    const auto grava = [&](const std::string& l) {
        // Each record must have exactly 126 characters. A number too large for its field shows up
        // here rather than as wrong amounts later.
        if (l.size() != 126) throw std::runtime_error("a SINTEGRA record of " + std::to_string(l.size()) + " characters: " + l);
        f << l << "\r\n";
        ++linhas;
    };
    const std::string ano = std::to_string(kAno);
    grava("10" + std::string(kCnpjEstab) + Campo(kInscricaoEstab, 14) + Campo("ATACADO DO ANO LTDA", 35) +
          Campo(kSede.municipio, 30) + kSede.uf + "6332150000" + ano + "0101" + ano + "1231" + "331");
    grava("11" + Campo("RUA DO COMERCIO", 34) + "00010" + Campo("", 22) + Campo("CENTRO", 15) + "77000000" +
          Campo("CONTATO DO ATACADO", 28) + "006332150000");
    for (int n = 0; n < notas; ++n)
        for (const std::string& l : Nota(n).sintegra) grava(l);
    for (int p = 0; p < kProdutos; ++p)
        grava("75" + ano + "0101" + ano + "1231" + Campo("P" + Zeros(p, 4), 14) + Ncm(p % kNcms) +
              Campo("MERCADORIA " + Zeros(p, 4), 53) + Campo("UN", 6) + Num(0, 5) + Num(kAliquotaInterna * 100, 4) +
              Num(0, 5) + Num(0, 13));
    // The closing record counts itself: linhas still holds the records before it when the text is
    // built, hence the 1 added.
    grava("90" + std::string(kCnpjEstab) + Campo(kInscricaoEstab, 14) + Campo("99" + Num(linhas + 1, 8), 95) + "1");
    if (!f) throw std::runtime_error("cannot write " + caminho.string());
    return caminho.string();
}

namespace {

// Each line of a file of fixed-position records, its line end taken off
// and blank lines passed over, with a reader of a number at its place (from
// 1, as the layouts count).
void CadaRegistro(const std::string& arquivo,
                  const std::function<void(const std::string&, const std::function<int64_t(size_t, size_t)>&)>& faz) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + arquivo);
    std::string l;
    // Holds l by reference and so reads the line current at the time of the call; it is of use
    // only inside faz. numero(57, 13) takes 13 characters from offset 56, and throws when the line
    // ends before the field starts.
    const std::function<int64_t(size_t, size_t)> numero = [&l, &arquivo](size_t de, size_t n) {
        return Numero(l.substr(de - 1, n).c_str(), 0, arquivo);
    };
    while (std::getline(f, l)) {
        // The file is opened in binary mode, where getline leaves the carriage return of the line
        // end in place.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) faz(l, numero);
    }
}

}  // namespace

Sintegra SomaSintegra(const std::string& arquivo) {
    Sintegra s;
    // linhas counts every record, including the types not summed. In a file from GeraSintegra
    // valor50 and valor54 are equal, as both add up the same items' values.
    CadaRegistro(arquivo, [&s](const std::string& l, const std::function<int64_t(size_t, size_t)>& numero) {
        ++s.linhas;
        const std::string tipo = l.substr(0, 2);
        if (tipo == "50") {
            ++s.registros50;
            s.valor50 += numero(57, 13);
            s.icms50 += numero(83, 13);
        } else if (tipo == "54") {
            ++s.registros54;
            s.valor54 += numero(63, 12);
        } else if (tipo == "75") {
            ++s.registros75;
        }
    });
    return s;
}

// With no coupons only E01 and E02 are written.
std::string GeraEcf(const std::string& pasta, int cupons) {
    namespace fs = std::filesystem;
    fs::create_directories(pasta);
    const fs::path caminho = fs::path(pasta) / ("ECF_" + std::to_string(kAno) + ".TXT");
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    // ECF records differ in length by type, so each call states the length expected.
    const auto grava = [&](const std::string& l, size_t tamanho) {
        if (l.size() != tamanho)
            throw std::runtime_error("an ECF record of " + std::to_string(l.size()) + " characters: " + l);
        f << l << "\r\n";
    };
    // Manufacturing number (20), additional memory letter (1), model (20).
    const std::string fab = Campo("BE05077560070000001", 20) + " " + Campo("MP-2100 TH FI", 20);
    const std::string ano = std::to_string(kAno);
    grava("E01" + fab.substr(0, 21) + Campo("ECF-IF", 7) + Campo("BEMATECH", 20) + Campo("MP-2100 TH FI", 20) +
              Campo("01.01.01", 10) + "20101130" + "085919" + "001" + kCnpjEstab + "TDM" + "000001" + "000365" + ano +
              "0101" + ano + "1231" + "00.09.16" + Campo("AC1704 01.00.00", 15),
          166);
    grava(Campo("E02" + fab + kCnpjEstab + Campo(kInscricaoEstab, 14) + Campo("ATACADO DO ANO LTDA", 40), 272), 272);
    // Rounded up so that the year has room for all coupons: 1000 give 3 a day, and they run out on
    // the 334th day. The days left over get no records at all.
    const int porDia = std::max(1, (cupons + 364) / 365);
    // These run on through the year without restarting. coo advances for each day's E12 and for
    // each coupon, ccf for coupons only: on the first day E12 takes coo 1, and the first coupon
    // coo 2 with ccf 1.
    int crz = 0, coo = 0, ccf = 0, feitos = 0;
    for (int d = 0; d < 365 && feitos < cupons; ++d) {
        std::string dia = Data(d);
        dia.erase(std::remove(dia.begin(), dia.end(), '-'), dia.end());
        ++crz;
        const std::string z = fab + "01" + Zeros(crz, 6);
        // The day's totals in E12, E13, E17 and E18 are written as zero; the amounts sold stand in
        // E14, E15 and E21.
        grava("E12" + fab + "01" + Zeros(crz, 6) + Zeros(++coo, 6) + "000003" + dia + dia + "190256" + Zeros(0, 14) + "S",
              101);
        for (const char* tot : {"DT     ", "01T1800"}) grava("E13" + z + tot + Zeros(0, 13), 72);
        for (const char* tot : {"Sangria        ", "Suprimento     "}) grava("E17" + z + tot + Zeros(0, 13), 80);
        grava("E18" + z + "Dinheiro       " + Zeros(0, 13), 80);
        for (int c = 0; c < porDia && feitos < cupons; ++c, ++feitos) {
            const std::string docto = Zeros(++ccf, 6), cupom = Zeros(++coo, 6);
            int64_t total = 0;
            // Held back because E14 carries the coupon's total and has to precede its items.
            std::vector<std::string> itens;
            for (int i = 1; i <= 3; ++i) {
                const int produto = int(Mistura(uint64_t(feitos) * 3 + uint64_t(i)) % 10);
                const int64_t qtd = 1000 * (1 + feitos % 4);           // thousandths
                const int64_t unitario = 150 + 275 * produto;          // cents
                // Exact, since qtd is a multiple of 1000: 2000 thousandths at 700 cents give 1400.
                const int64_t liquido = qtd * unitario / 1000;
                total += liquido;
                itens.push_back("E15" + fab + "01" + cupom + docto + Zeros(i, 3) + Campo("ECF" + Zeros(produto, 4), 14) +
                                Campo("MERCADORIA DO CAIXA " + Zeros(produto, 4), 100) + Zeros(qtd, 7) + "UN " +
                                Zeros(unitario, 8) + Zeros(0, 8) + Zeros(0, 8) + Zeros(liquido, 14) + "01T1800N" +
                                Zeros(0, 7) + Zeros(0, 13) + Zeros(0, 13) + "T32");
            }
            // Here docto comes before cupom, while E15 and E21 have them the other way round. The
            // total's second copy, at position 109, is the one SomaEcf reads.
            grava("E14" + fab + "01" + docto + cupom + dia + Zeros(total, 14) + Zeros(0, 13) + "V" + Zeros(0, 13) + "V" +
                      Zeros(total, 14) + "N" + Zeros(0, 13) + std::string(41, ' ') + Zeros(0, 14),
                  191);
            for (const std::string& l : itens) grava(l, 267);
            grava("E21" + fab + "01" + cupom + docto + Zeros(0, 6) + "Dinheiro       " + Zeros(total, 13) + "N" +
                      Zeros(0, 13),
                  106);
        }
    }
    if (!f) throw std::runtime_error("cannot write " + caminho.string());
    return caminho.string();
}

Ecf SomaEcf(const std::string& arquivo) {
    Ecf e;
    CadaRegistro(arquivo, [&e](const std::string& l, const std::function<int64_t(size_t, size_t)>& numero) {
        ++e.linhas;
        if (l.rfind("E14", 0) == 0) {
            ++e.cupons;
            // For a file from GeraEcf totalCupons equals totalItens, because each coupon's total
            // is the sum of its three items' net amounts.
            e.totalCupons += numero(109, 14);
        } else if (l.rfind("E15", 0) == 0) {
            ++e.itens;
            e.qtdItens += numero(176, 7);
            e.totalItens += numero(210, 14);
        }
    });
    return e;
}

Totais SomaArquivos(const std::vector<std::string>& arquivos) {
    Totais t;
    for (const std::string& arquivo : arquivos) {
        pugi::xml_document doc;
        const pugi::xml_parse_result r = doc.load_file(arquivo.c_str());
        if (!r) throw std::runtime_error(arquivo + ": " + r.description());
        const pugi::xml_node inf = Filho(Filho(Filho(doc, "nfeProc", arquivo), "NFe", arquivo), "infNFe", arquivo);
        const pugi::xml_node emit = Filho(inf, "emit", arquivo), dest = Filho(inf, "dest", arquivo);
        const std::string cnpjEmit = Filho(emit, "CNPJ", arquivo).text().get();
        const std::string cnpjDest = Filho(dest, "CNPJ", arquivo).text().get();
        const std::string uf = Filho(Filho(emit, "enderEmit", arquivo), "UF", arquivo).text().get();
        const std::string emissao = Filho(Filho(inf, "ide", arquivo), "dhEmi", arquivo).text().get();
        std::string chave = inf.attribute("Id").value();
        // Drops the prefix of the Id attribute, leaving the 44 digits of the key.
        if (chave.rfind("NFe", 0) == 0) chave = chave.substr(3);
        // True for purchases from another state, those from AC included; sales and purchases
        // within the home state leave both differences below at zero.
        const bool deFora = cnpjDest == kCnpjEstab && uf != kUfSede;
        Soma s;
        s.notas = 1;
        int64_t diferenca = 0, debitoMenosCredito = 0;
        for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) {
            const pugi::xml_node prod = Filho(det, "prod", arquivo);
            ++s.itens;
            const int64_t vprod = Numero(Filho(prod, "vProd", arquivo).text().get(), 2, arquivo);
            s.vprod += vprod;
            s.qtd += Numero(Filho(prod, "qCom", arquivo).text().get(), 4, arquivo);
            // The ICMS group, whichever it is.
            const pugi::xml_node grupo = Filho(Filho(det, "imposto", arquivo), "ICMS", arquivo).first_child();
            if (const pugi::xml_node v = grupo.child("vBC")) s.vbc += Numero(v.text().get(), 2, arquivo);
            const pugi::xml_node vicms = grupo.child("vICMS"), picms = grupo.child("pICMS");
            const int64_t icms = vicms ? Numero(vicms.text().get(), 2, arquivo) : 0;
            s.vicms += icms;
            if (deFora) {
                // Rates in hundredths of a percent.
                const int64_t taxa = picms ? Numero(picms.text().get(), 2, arquivo) : 0;
                // The rate difference is rounded once; the line below rounds the debit and then
                // subtracts an ICMS already rounded. The two can part by a cent an item: with
                // rates of 17 and 7, 4 cents give 0 here and 1 - 0 = 1 there. Hence two totals.
                diferenca += (vprod * (kAliquotaInterna * 100 - taxa) + 5000) / 10000;
                debitoMenosCredito += (vprod * kAliquotaInterna + 50) / 100 - icms;
            }
        }
        // Added before the note is classified, so both totals also cover notes without a route and
        // those arriving after the year.
        t.antParcialDiferenca += diferenca;
        t.antParcialDebitoMenosCredito += debitoMenosCredito;
        ++t.arquivos;
        if (cnpjDest == kCnpjEstab) {
            t.entradas += s;
            // The order of the tests keeps the groups apart: a note from AC dated 31 December
            // counts as without a route only. entradas has already taken every purchase, whichever
            // group follows.
            if (uf == kUfSemRota) {
                t.semRota += s;
                t.chavesSemRota.push_back(chave);
            } else if (emissao.compare(0, 10, std::to_string(kAno) + "-12-31") == 0) {
                // A day's road at least from any state: it arrives in the next year.
                t.aposAno += s;
                // A late note from a supplier in the home state stays in aposAno alone.
                if (deFora) t.aposAnoDeOutroEstado += s;
                t.chavesAposAno.push_back(chave);
            } else if (deFora) {
                t.deOutroEstadoNoAno += s;
            }
        } else if (cnpjEmit == kCnpjEstab) {
            t.saidas += s;
        } else {
            // A foreign file stops the sum instead of being passed over, as the totals would no
            // longer describe the files given.
            throw std::runtime_error(arquivo + ": a note neither to nor from the wholesaler");
        }
    }
    return t;
}

std::string Reais(int64_t centavos) { return Casas(centavos, 2); }

}  // namespace anoatacadista
