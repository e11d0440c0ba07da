-- -1 leaves the job out of the client's table.
function ReqshadowFactor(job) return ShadowFactorTable[job] or -1 end
